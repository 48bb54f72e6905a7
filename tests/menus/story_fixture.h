#pragma once
// A story on a headless screen, with a small "graphics.zip" in the working folder
// holding every picture and the font the story loads. The pictures are plain
// rectangles of known sizes so that positions derived from them can be checked.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_streams.h"
#include "core/game_wide.h"
#include "menus/story.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace storytest {

// Intro picture i is this wide: odd widths show how the centring rounds.
inline int introWidth(int i) { return 401 + 2 * i; }
constexpr int boxWidth = 645;

// A 24-bit grey BMP with one black pixel; the decoder recognises it whatever the
// member's extension says.
inline std::string bmp(int width, int height) {
    const int row = (width * 3 + 3) / 4 * 4;
    const uint32_t size = 54 + static_cast<uint32_t>(row * height);
    std::string out(size, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    out[26] = 1;
    out[28] = 24;
    for (size_t i = 54; i < out.size(); ++i) out[i] = static_cast<char>(0x80);
    // The bottom-left pixel (the first one stored) is pure black.
    out[54] = out[55] = out[56] = 0;
    return out;
}

// Built once per test program: zipping is the slow part.
inline const TempFolder& storyArchive() {
    static TempFolder folder;
    static const bool built = [] {
        for (int i = 0; i < 7; ++i)
            folder.write("graphics/gui/intro" + std::to_string(i) + ".png", bmp(introWidth(i), 20));
        folder.write("graphics/gui/storyBox.png", bmp(boxWidth, 10));
        folder.write("graphics/gui/storyBk1.jpg", bmp(16, 16));
        folder.write("graphics/gui/storyBk2.jpg", bmp(16, 16));
        folder.write("graphics/gui/outro.jpg", bmp(32, 16));
        for (int k = 0; k < 4; ++k) folder.write("graphics/gui/char" + std::to_string(k) + ".png", bmp(8, 8));
        std::ifstream font("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf", std::ios::binary);
        folder.write("graphics/Melbourne_reg.otf", std::string(std::istreambuf_iterator<char>(font), {}));
        return folder.run("zip -q -r graphics.zip graphics");
    }();
    EXPECT_TRUE(built) << "could not build the test archive";
    return folder;
}

class StoryTest : public testing::Test {
protected:
    void SetUp() override {
        resetGameWide();
        registerAssetStreams();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(storyArchive().path());
        backend = std::make_shared<platform::HeadlessBackend>();
        platform::installBackend(backend);
        platform::openGraphics(1280, 768, 32, 60);
        platform::resetDrawState();
        story.createNewStory();
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        platform::setImageFont(nullptr);
        resetGameWide();
    }

    // A press of the left button, as the player makes it.
    void press() { backend->setMouseButton(1, true); }

    // Draws with `draw` on a cleared frame and returns what was drawn.
    template <typename Draw>
    std::vector<platform::DrawCall> drawn(Draw draw) {
        backend->cls();
        draw();
        return backend->currentFrame();
    }

    static const platform::DrawCall* find(const std::vector<platform::DrawCall>& calls,
                                          const std::string& name) {
        for (const platform::DrawCall& call : calls)
            if (call.name == name) return &call;
        return nullptr;
    }

    std::shared_ptr<platform::HeadlessBackend> backend;
    TStory story;

private:
    std::filesystem::path previous_;
};

}  // namespace storytest
