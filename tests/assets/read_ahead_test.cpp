// Pictures read ahead on the worker load exactly as pictures read at once:
// same pixels, flags, cells and console lines; every load a picture of its own
// (its handle), sharing the pixels.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "archive_fixture.h"
#include "platform/headless/headless_backend.h"
#include "platform/load_problems.h"
#include "platform/platform.h"
#include "platform/read_ahead.h"

namespace {

using hmtest::readFile;

// A small picture with black, coloured and half-transparent pixels, as PNG bytes.
std::vector<uint8_t> pngBytes(const std::string& scratch, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int i = 0; i < width * height; ++i) {
        uint8_t* p = pixels + i * 4;
        p[0] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i * 5);
        p[1] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i * 3);
        p[2] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i);
        p[3] = static_cast<uint8_t>(i % 4 == 0 ? 128 : 255);
    }
    IMG_SavePNG(surface, scratch.c_str());
    SDL_FreeSurface(surface);
    return readFile(scratch);
}

class ReadAheadTest : public testing::Test {
protected:
    void SetUp() override {
        registerAssetStreams();
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
        hmtest::makeArchive(folder_.path(), "graphics.zip",
                            {{"p/strip.png", pngBytes(folder_.file("s.png"), 8, 12)},
                             {"p/one.png", pngBytes(folder_.file("o.png"), 5, 7)},
                             {"p/text.png", hmtest::sampleBytes(300, 1)}},
                            "-0");
    }
    void TearDown() override { platform::dropReadAhead(); }

    struct Loaded {
        platform::ImagePtr masked, strip, missing, broken;
        std::vector<std::string> console;
    };
    // The loads a scene change makes, in one order, with what they print.
    static Loaded loadAll() {
        platform::forgetUnreadableReports();  // a picture is reported unreadable once
        platform::captureConsole(true, false);
        Loaded out;
        out.masked = platform::loadImage("zip::graphics.zip//p/one.png", platform::MASKEDIMAGE);
        out.strip = platform::loadAnimImage("zip::graphics.zip//p/strip.png", 4, 4, 1, 4);
        out.missing = platform::loadImage("zip::graphics.zip//p/none.png");
        out.broken = platform::loadImage("zip::graphics.zip//p/text.png");
        out.console = platform::capturedConsole();
        platform::captureConsole(false);
        return out;
    }

    hmtest::TempFolder folder_;
    hmtest::WorkingFolder cwd_{folder_.path()};
};

// What a load gave, apart from the picture itself.
struct Snapshot {
    int width = 0, height = 0, frames = 0, flags = 0;
    std::vector<platform::Rgba> pixels;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const platform::ImagePtr& picture) {
    Snapshot out;
    if (!picture) return out;
    out = {picture->width, picture->height, picture->frames, picture->flags, {}};
    for (int f = 0; f < picture->frames; ++f)
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x) out.pixels.push_back(picture->pixel(f, x, y));
    return out;
}

void expectSamePicture(const platform::ImagePtr& a, const platform::ImagePtr& b) {
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(snapshot(a) == snapshot(b));
}

TEST_F(ReadAheadTest, LoadsGiveWhatAnImmediateReadGives) {
    Loaded direct = loadAll();
    const Snapshot masked = snapshot(direct.masked), strip = snapshot(direct.strip);
    ASSERT_EQ(strip.frames, 4);
    EXPECT_EQ(masked.pixels[0].a, 0);  // the black pixel masked
    // Let the pictures go, so that the loads below cannot share them.
    direct.masked = direct.strip = nullptr;

    platform::readAhead({"zip::graphics.zip//p/one.png", "zip::graphics.zip//p/strip.png",
                         "zip::graphics.zip//p/none.png", "zip::graphics.zip//p/text.png"});
    const Loaded ahead = loadAll();
    EXPECT_TRUE(snapshot(ahead.masked) == masked);
    EXPECT_TRUE(snapshot(ahead.strip) == strip);
    EXPECT_EQ(ahead.missing, nullptr);
    EXPECT_EQ(ahead.broken, nullptr);
    EXPECT_EQ(direct.console, ahead.console);
    EXPECT_FALSE(ahead.console.empty());  // the broken picture said why, both times
}

TEST_F(ReadAheadTest, AMaskedLoadMasksPixelsOfItsOwn) {
    const std::string url = "zip::graphics.zip//p/one.png";
    platform::readAhead({url, url});
    platform::ImagePtr plain = platform::loadImage(url);
    platform::ImagePtr masked = platform::loadImage(url, platform::MASKEDIMAGE);
    ASSERT_TRUE(plain && masked);
    EXPECT_EQ(plain->pixel(0, 0, 0).a, 128);  // black, left as it is
    EXPECT_EQ(masked->pixel(0, 0, 0).a, 0);
}

TEST_F(ReadAheadTest, EveryLoadOfAListedPictureGetsItsOwn) {
    const std::string url = "zip::graphics.zip//p/one.png";
    platform::readAhead({url, url});
    platform::ImagePtr first = platform::loadImage(url);
    platform::ImagePtr second = platform::loadImage(url);
    platform::ImagePtr third = platform::loadImage(url);  // beyond the list: read at once
    ASSERT_TRUE(first && second && third);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->sheet, second->sheet);  // decoded once
    platform::setImageHandle(first, 3, 4);
    EXPECT_EQ(second->handleX, 0);
    expectSamePicture(first, third);
}

TEST_F(ReadAheadTest, DroppedPicturesAreReadAgain) {
    const std::string url = "zip::graphics.zip//p/one.png";
    const platform::ImagePtr direct = platform::loadImage(url);
    platform::readAhead({url});
    platform::dropReadAhead();
    EXPECT_EQ(platform::takeReadAhead(url), nullptr);
    expectSamePicture(platform::loadImage(url), direct);
}

}  // namespace
