// Loads of one picture file held at the same time share its pixels; cells are
// read in place on the sheet; a sheet that let its colours go answers every
// pixel question as before and can make them again.

#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "archive_fixture.h"
#include "platform/headless/headless_backend.h"
#include "platform/image_decode.h"
#include "platform/platform.h"

namespace {

using hmtest::readFile;

// PNG bytes whose every pixel differs from its neighbours; `seed` changes them all.
std::vector<uint8_t> pngBytes(const std::string& scratch, int width, int height, int seed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int i = 0; i < width * height; ++i) {
        uint8_t* p = pixels + i * 4;
        p[0] = static_cast<uint8_t>(i % 5 == 0 ? 0 : i * 7 + seed);
        p[1] = static_cast<uint8_t>(i % 5 == 0 ? 0 : i * 3);
        p[2] = static_cast<uint8_t>(i % 5 == 0 ? 0 : 255 - i);
        p[3] = static_cast<uint8_t>(i % 3 == 0 ? 0 : i % 3 == 1 ? 90 : 255);
    }
    IMG_SavePNG(surface, scratch.c_str());
    SDL_FreeSurface(surface);
    return readFile(scratch);
}

class PictureCacheTest : public testing::Test {
protected:
    void SetUp() override {
        registerAssetStreams();
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
        writeArchive(0);
    }
    void writeArchive(int seed) {
        hmtest::makeArchive(folder_.path(), "graphics.zip",
                            {{"p/sheet.png", pngBytes(folder_.file("s.png"), 8, 12, seed)}}, "-0");
    }

    const std::string url_ = "zip::graphics.zip//p/sheet.png";
    hmtest::TempFolder folder_;
    hmtest::WorkingFolder cwd_{folder_.path()};
};

TEST_F(PictureCacheTest, HeldLoadsShareOneSheetAndKeepTheirOwnHandles) {
    platform::ImagePtr first = platform::loadImage(url_);
    platform::ImagePtr second = platform::loadImage(url_);
    platform::ImagePtr masked = platform::loadImage(url_, platform::MASKEDIMAGE);
    platform::ImagePtr cells = platform::loadAnimImage(url_, 4, 4, 0, 6);
    ASSERT_TRUE(first && second && masked && cells);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->sheet, second->sheet);
    EXPECT_EQ(first->sheet, cells->sheet);
    EXPECT_NE(first->sheet, masked->sheet);  // black is see-through there only
    EXPECT_EQ(first->pixel(0, 2, 1).a, 90);  // black, half see-through
    EXPECT_EQ(masked->pixel(0, 2, 1).a, 0);
    platform::midHandleImage(first);
    EXPECT_EQ(first->handleX, 4);
    EXPECT_EQ(second->handleX, 0);
}

TEST_F(PictureCacheTest, AnArchiveWrittenAgainIsReadAgain) {
    platform::ImagePtr before = platform::loadImage(url_);
    ASSERT_TRUE(before);
    const platform::Rgba old = before->pixel(0, 1, 0);
    // A new file under the same name (the size alone need not change).
    std::filesystem::remove(folder_.file("graphics.zip"));
    writeArchive(1);
    platform::ImagePtr after = platform::loadImage(url_);
    ASSERT_TRUE(after);
    EXPECT_NE(after->sheet, before->sheet);
    EXPECT_EQ(after->pixel(0, 1, 0).r, static_cast<uint8_t>(old.r + 1));
}

TEST_F(PictureCacheTest, CellsAreReadLeftToRightAndTopToBottomFromTheFirstAsked) {
    platform::ImagePtr whole = platform::loadImage(url_);
    // Cells of 4 x 4 on an 8 x 12 sheet: two to a row. Frames 0..3 are cells 1..4.
    platform::ImagePtr cells = platform::loadAnimImage(url_, 4, 4, 1, 4);
    ASSERT_TRUE(whole && cells);
    const int origin[4][2] = {{4, 0}, {0, 4}, {4, 4}, {0, 8}};
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(cells->pixel(f, x, y), whole->pixel(0, origin[f][0] + x, origin[f][1] + y))
                    << "frame " << f << " at " << x << "," << y;
    EXPECT_EQ(cells->pixel(0, 4, 0), platform::Rgba{});  // outside the cell
    EXPECT_EQ(cells->pixel(4, 0, 0), platform::Rgba{});  // no such frame
    EXPECT_EQ(platform::loadAnimImage(url_, 4, 4, 3, 4), nullptr);  // only six cells
}

TEST_F(PictureCacheTest, ASheetWithoutColoursAnswersEveryAlphaAndCanMakeThemAgain) {
    platform::ImagePtr picture = platform::loadImage(url_);
    ASSERT_TRUE(picture);
    platform::Sheet& sheet = *picture->sheet;
    const std::vector<platform::Rgba> colours(sheet.rgba.begin(), sheet.rgba.end());
    ASSERT_TRUE(sheet.letColoursGo());
    EXPECT_TRUE(sheet.rgba.empty());
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(picture->pixel(0, x, y).a, colours[y * 8 + x].a);
    ASSERT_TRUE(platform::restoreColours(sheet));
    EXPECT_TRUE(std::equal(sheet.rgba.begin(), sheet.rgba.end(), colours.begin(), colours.end()));

    // Pixels made in memory have nowhere to come from again: they stay.
    platform::ImagePtr made = platform::makeImage(2, 2, 1, std::vector<platform::Rgba>(4, {1, 2, 3, 4}));
    EXPECT_FALSE(made->sheet->letColoursGo());
    EXPECT_EQ(made->pixel(0, 1, 1), (platform::Rgba{1, 2, 3, 4}));
}

}  // namespace
