// The cache of rendered strings: a string that cannot be rendered (a megabyte
// long name is wider than any surface) is not tried again every frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/sdl/text_cache.h"

namespace {

// The font is read from a fixed system path, so this test needs that file to be installed.
const char* kFontFile = "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";

std::shared_ptr<platform::Font> font(int size) {
    std::ifstream in(kFontFile, std::ios::binary);
    return platform::openFont({std::istreambuf_iterator<char>(in), {}}, kFontFile, size, 0);
}

class TextCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // A 64x64 surface is enough here, because the software renderer only serves as the
        // renderer the cache draws with.
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(target);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    void TearDown() override {
        // The cache is emptied before the renderer is destroyed, since whatever the cache holds
        // was made with that renderer.
        cache.clear();
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    platform::sdl::TextCache cache;
};

TEST_F(TextCacheTest, AStringThatCannotBeRenderedIsTriedOncePerFont) {
    const auto small = font(32), large = font(48);
    ASSERT_TRUE(small && large);
    // The string is 1<<20 = 1,048,576 characters, far wider than any surface, so rendering it must
    // fail.
    const std::string huge(1 << 20, 'H');
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(cache.get(renderer, *small, huge), nullptr);
    // After three frames only one render has been tried, so the failure is remembered for this
    // font.
    EXPECT_EQ(cache.renders(), 1u);

    EXPECT_EQ(cache.get(renderer, *large, huge), nullptr);
    EXPECT_EQ(cache.renders(), 2u) << "another font is another try";

    // "Anna" is rendered once, on the first frame. The next two frames take it from the cache,
    // which brings the count to 3.
    for (int frame = 0; frame < 3; ++frame) EXPECT_NE(cache.get(renderer, *small, "Anna"), nullptr);
    EXPECT_EQ(cache.renders(), 3u) << "strings that render are kept as before";
}

}  // namespace
