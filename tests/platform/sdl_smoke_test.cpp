// Draws on a real SDL renderer (without a display) and checks the pixels of a
// saved screenshot: pictures read from a zip archive, the drawing state, text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_streams.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/read_ahead.h"
#include "platform/sdl/image_textures.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"

namespace {

using platform::Rgba;
using sdltest::Rgb;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kYellow{255, 255, 0, 255}, kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0};
const char* kFontFile = "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";

// The pictures every drawing test uses, packed into one archive once.
struct Pictures {
    sdltest::TempFolder folder;
    std::string archive;

    Pictures() {
        // 40x20: red left half, blue right half.
        sdltest::writePng(folder.file("flag.png"), 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
        // 20x20 white square in a transparent 2-pixel border.
        sdltest::writePng(folder.file("white.png"), 24, 24, [](int x, int y) {
            return x >= 2 && x < 22 && y >= 2 && y < 22 ? kWhite : kClear;
        });
        // Two 20x10 cells side by side: green, yellow.
        sdltest::writePng(folder.file("cells.png"), 40, 10, [](int x, int) { return x < 20 ? kGreen : kYellow; });
        // 40x20: black left half (gone when black is masked), red right half.
        sdltest::writePng(folder.file("halfblack.png"), 40, 20, [](int x, int) {
            return x < 20 ? Rgba{0, 0, 0, 255} : kRed;
        });
        archive = folder.file("pictures.zip");
        const std::string command = "cd '" + folder.path().string() +
                                    "' && zip -q pictures.zip flag.png white.png cells.png halfblack.png";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("zip failed");
    }
    std::string url(const std::string& member) const { return "zip::" + archive + "//" + member; }
};

Pictures& pictures() {
    static Pictures shared;
    return shared;
}

struct Expect {
    int x, y;
    Rgb colour;
};

struct DrawCase {
    std::string name;
    std::function<void()> draw;
    std::vector<Expect> pixels;
};

// One frame per case: draw, save the screenshot before presenting, check pixels.
class SdlDrawing : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        sdltest::useDisplaylessDrivers();
        registerAssetStreams();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        sdl = std::make_shared<platform::SdlBackend>();
        platform::installBackend(sdl);
        platform::resetDrawState();
        platform::setAppTitle("Hollowmere");
        ASSERT_TRUE(platform::openGraphics(1280, 768, 0, 60));
        if (std::string(GetParam()) == "software") {
            ASSERT_EQ(sdl->rendererName(), "software");
        }

        flag = platform::loadImage(pictures().url("flag.png"));
        white = platform::loadImage(pictures().url("white.png"));
        cells = platform::loadAnimImage(pictures().url("cells.png"), 20, 10, 0, 2);
        ASSERT_TRUE(flag && white && cells);
        font = platform::loadImageFont(kFontFile, 32);
        ASSERT_TRUE(font);
        platform::setImageFont(font);
    }

    void TearDown() override {
        platform::resetDrawState();
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    }

    // Draws one frame and reads it back.
    std::unique_ptr<sdltest::Screenshot> frame(const std::function<void()>& draw) {
        platform::cls();
        platform::resetDrawState();
        draw();
        const std::string path = shots.file("frame" + std::to_string(frameCount++) + ".png");
        std::string problem;
        EXPECT_TRUE(sdl->saveScreenshot(path, problem)) << problem;
        platform::flip();
        auto shot = std::make_unique<sdltest::Screenshot>(path);
        EXPECT_TRUE(shot->loaded());
        return shot;
    }

    // A frame of pictures drawn over a green backdrop, where see-through shows.
    std::unique_ptr<sdltest::Screenshot> frameOnGreen(const std::function<void()>& draw) {
        return frame([&] {
            platform::setColor(0, 255, 0);
            platform::drawRect(0, 0, 400, 200);
            platform::setColor(255, 255, 255);
            draw();
        });
    }

    void expectPixels(const sdltest::Screenshot& shot, const std::vector<Expect>& pixels,
                      const std::string& name) {
        for (const auto& e : pixels) {
            const Rgb got = shot.at(e.x, e.y);
            EXPECT_TRUE(sdltest::near(got, e.colour, 3))
                << name << ": at (" << e.x << "," << e.y << ") got " << sdltest::describe(got)
                << ", want " << sdltest::describe(e.colour);
        }
    }

    std::shared_ptr<platform::SdlBackend> sdl;
    platform::ImagePtr flag, white, cells;
    platform::FontPtr font;
    sdltest::TempFolder shots;
    int frameCount = 0;
};

const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, yellow{255, 255, 0}, black{0, 0, 0};

TEST_P(SdlDrawing, DrawStateReachesThePixels) {
    using namespace platform;
    const std::vector<DrawCase> cases = {
        {"picture from the archive at its top left corner",
         [&] { drawImage(flag, 100, 100); },
         {{100, 100, red}, {119, 119, red}, {120, 100, blue}, {139, 119, blue}, {99, 100, black},
          {140, 100, black}, {100, 120, black}}},
        {"transparent border lets the background through",
         [&] { drawImage(white, 200, 200); },
         {{201, 201, black}, {202, 202, {255, 255, 255}}, {221, 221, {255, 255, 255}}, {222, 222, black}}},
        {"colour modulates the picture",
         [&] { setColor(0, 255, 0); drawImage(white, 200, 200); },
         {{210, 210, green}}},
        {"alpha blends over what is drawn",
         [&] {
             setColor(255, 0, 0); drawRect(300, 300, 20, 20);
             setColor(0, 0, 255); setAlpha(0.5f); drawRect(300, 300, 20, 20);
         },
         {{310, 310, {127, 0, 128}}, {299, 310, black}, {320, 310, black}}},
        {"alpha blends pictures too",
         [&] { setColor(0, 0, 255); drawRect(300, 300, 24, 24); setColor(255, 255, 255); setAlpha(0.25f); drawImage(white, 300, 300); },
         {{310, 310, {64, 64, 255}}, {300, 300, blue}}},
        {"light blending adds",
         [&] {
             setColor(100, 50, 0); drawRect(300, 300, 20, 20);
             setBlend(Blend::Light); setColor(50, 50, 50); drawRect(300, 300, 20, 20);
             setColor(255, 255, 255); drawImage(flag, 280, 310);
         },
         {{310, 302, {150, 100, 50}}, {285, 315, red}, {305, 315, {150, 100, 255}}, {290, 325, red}}},
        {"light blending is weighted by alpha",
         [&] {
             setColor(100, 100, 100); drawRect(300, 300, 20, 20);
             setBlend(Blend::Light); setAlpha(0.5f); setColor(100, 0, 200); drawRect(300, 300, 20, 20);
         },
         {{310, 310, {150, 100, 200}}}},
        {"solid blending ignores alpha",
         [&] { setBlend(Blend::Solid); setAlpha(0.3f); setColor(0, 255, 0); drawRect(300, 300, 20, 20); },
         {{310, 310, green}}},
        {"the handle lands on the drawing position",
         [&] { midHandleImage(flag); drawImage(flag, 400, 400); setImageHandle(flag, 0, 0); },
         {{381, 391, red}, {399, 408, red}, {400, 391, blue}, {418, 408, blue}, {379, 400, black},
          {420, 400, black}, {400, 389, black}, {400, 410, black}}},
        {"rotation turns clockwise around the handle",
         [&] { midHandleImage(flag); setRotation(90); drawImage(flag, 500, 400); setImageHandle(flag, 0, 0); },
         {{500, 385, red}, {495, 385, red}, {500, 415, blue}, {505, 415, blue}, {487, 400, black},
          {513, 400, black}}},
        {"scale grows the picture around the handle",
         [&] { midHandleImage(flag); setScale(2, 2); drawImage(flag, 700, 400); setImageHandle(flag, 0, 0); },
         {{665, 385, red}, {735, 415, blue}, {657, 400, black}, {743, 400, black}, {700, 377, black},
          {700, 423, black}}},
        {"negative scale mirrors around the handle",
         [&] { midHandleImage(flag); setScale(-1, 1); drawImage(flag, 800, 400); setImageHandle(flag, 0, 0); },
         {{815, 400, red}, {785, 400, blue}, {778, 400, black}, {822, 400, black}}},
        {"cells of a strip",
         [&] { drawImage(cells, 900, 100, 1); drawImage(cells, 900, 200, 0); },
         {{910, 105, yellow}, {910, 205, green}, {921, 105, black}}},
        {"rectangles scale from their corner",
         [&] { setColor(0, 0, 255); setScale(2, 3); drawRect(1000, 500, 10, 10); },
         {{1019, 529, blue}, {1021, 510, black}, {1010, 531, black}}},
        {"rotated rectangles turn around their corner",
         [&] { setColor(0, 0, 255); setRotation(90); drawRect(1100, 500, 40, 10); },
         {{1095, 520, blue}, {1105, 520, black}, {1095, 545, black}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shot = frame(c.draw);
        expectPixels(*shot, c.pixels, c.name);
    }
}

TEST_P(SdlDrawing, TextIsDrawnInTheStateColour) {
    auto white = frame([] { platform::drawText("Hollowmere", 100, 600); });
    const int width = platform::textWidth("Hollowmere"), height = platform::textHeight();
    ASSERT_GT(width, 100);
    EXPECT_GT(white->litPixels(100, 600, width, height), 200);
    EXPECT_EQ(white->litPixels(0, 0, 1280, 600), 0);
    EXPECT_EQ(white->litPixels(100 + width + 2, 600, 100, height), 0);

    auto red = frame([] { platform::setColor(255, 0, 0); platform::drawText("Hollowmere", 100, 600); });
    int brightest = 0, otherChannels = 0;
    for (int y = 600; y < 600 + height; ++y)
        for (int x = 100; x < 100 + width; ++x) {
            const Rgb c = red->at(x, y);
            brightest = std::max(brightest, c.r);
            otherChannels = std::max({otherChannels, c.g, c.b});
        }
    EXPECT_GT(brightest, 200);
    EXPECT_EQ(otherChannels, 0);

    // The cached texture of the string must not keep the previous colour or alpha.
    auto faint = frame([] { platform::setAlpha(0.5f); platform::drawText("Hollowmere", 100, 600); });
    int faintest = 0;
    for (int y = 600; y < 600 + height; ++y)
        for (int x = 100; x < 100 + width; ++x) faintest = std::max(faintest, faint->at(x, y).g);
    EXPECT_NEAR(faintest, 128, 4);
}

// Strings share cached textures; whatever else was cached before or since, a
// string looks exactly as it does alone.
TEST_P(SdlDrawing, TextLooksTheSameWhateverElseWasDrawn) {
    const int width = platform::textWidth("Hollowmere"), height = platform::textHeight();
    auto differing = [&](const sdltest::Screenshot& a, const sdltest::Screenshot& b) {
        int count = 0;
        for (int y = 600; y < 600 + height; ++y)
            for (int x = 100; x < 100 + width; ++x) {
                const Rgb p = a.at(x, y), q = b.at(x, y);
                count += p.r != q.r || p.g != q.g || p.b != q.b;
            }
        return count;
    };
    auto alone = frame([] { platform::drawText("Hollowmere", 100, 600); });
    ASSERT_GT(alone->litPixels(100, 600, width, height), 200);

    // New strings right before and after it in the same frame.
    auto crowded = frame([] {
        platform::drawText("Crowbar", 100, 600 - platform::textHeight());
        platform::drawText("Hollowmere", 100, 600);
        platform::drawText("Umbrella", 100 + platform::textWidth("Hollowmere"), 600);
        platform::drawText("Umbrella", 100, 600 + platform::textHeight());
    });
    EXPECT_EQ(differing(*alone, *crowded), 0);

    // Far more strings than the cache holds at once, a few frames' worth each.
    for (int n = 0; n < 800; n += 40) {
        platform::cls();
        for (int k = n; k < n + 40; ++k)
            platform::drawText("label " + std::to_string(k), static_cast<float>(k % 8 * 150), static_cast<float>(k % 40 / 8 * 50));
        platform::flip();
    }
    auto again = frame([] { platform::drawText("Hollowmere", 100, 600); });
    EXPECT_EQ(differing(*alone, *again), 0);
    EXPECT_EQ(again->litPixels(0, 0, 1280, 600), 0);  // nothing of the labels left on screen

    // A line wider than the cache's shared textures is drawn whole.
    std::string line;
    while (platform::textWidth(line) < 1250) line += "Hollowmere ";
    auto wide = frame([&] { platform::drawText(line, 0, 600); });
    EXPECT_GT(wide->litPixels(1100, 600, 150, height), 50);
}

TEST_P(SdlDrawing, ScreenshotCoversTheWholeScreen) {
    auto shot = frame([&] { platform::drawImage(flag, 1240, 748); });
    EXPECT_EQ(shot->width(), 1280);
    EXPECT_EQ(shot->height(), 768);
    expectPixels(*shot, {{1279, 767, blue}, {1240, 748, red}}, "corner");
    EXPECT_EQ(platform::graphicsWidth(), 1280);
    EXPECT_EQ(platform::graphicsHeight(), 768);
}

TEST_P(SdlDrawing, PicturesSurviveReopeningTheScreen) {
    platform::ImagePtr onPage;
    {
        platform::LoadingAView loading;  // shares a page, its colours read from the file again after
        onPage = platform::loadImage(pictures().url("halfblack.png"));
    }
    ASSERT_TRUE(onPage);
    const auto* textures = static_cast<platform::sdl::ImageTextures*>(onPage->sheet->backendData.get());
    ASSERT_TRUE(textures && textures->page());
    auto before = frame([&] {
        platform::drawImage(flag, 100, 100);
        platform::drawImage(onPage, 300, 100);
    });
    expectPixels(*before, {{105, 105, red}, {325, 105, red}}, "before");
    platform::closeGraphics();
    ASSERT_TRUE(platform::openGraphics(1280, 768, 0, 60));
    auto shot = frame([&] {
        platform::drawImage(flag, 100, 100);
        platform::drawImage(onPage, 300, 100);
        platform::drawText("Hollowmere", 100, 600);
    });
    expectPixels(*shot, {{105, 105, red}, {125, 105, blue}, {325, 105, red}}, "after reopening");
    EXPECT_GT(shot->litPixels(100, 600, platform::textWidth("Hollowmere"), platform::textHeight()), 200);
}

TEST_P(SdlDrawing, TallStripsAreSplitOverSeveralTextures) {
    // Taller than any renderer's texture limit (16384 on most drivers).
    const Rgba colours[4] = {kRed, kGreen, kBlue, kYellow};
    std::vector<Rgba> pixels;
    for (int f = 0; f < 4; ++f) pixels.insert(pixels.end(), 2 * 6000, colours[f]);
    auto strip = platform::makeImage(2, 6000, 4, std::move(pixels), "strip");
    platform::backend().prepareImage(*strip);
    auto shot = frame([&] {
        for (int f = 0; f < 4; ++f) platform::drawImage(strip, 10.0f + 10 * f, 10, f);
    });
    expectPixels(*shot, {{10, 10, red}, {20, 500, green}, {30, 10, blue}, {41, 700, yellow}}, "strip");
}

// Textures made while the fade covers the screen are the ones a load would
// make: a masked load of a picture read ahead must not draw the black that
// the textures made ahead still show.
TEST_P(SdlDrawing, PicturesMadeAheadDrawAsTheirLoadsAsk) {
    const std::string url = pictures().url("halfblack.png");
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "a plain and a masked load" : "a masked load alone");
        platform::readAhead(twice ? std::vector<std::string>{url, url} : std::vector<std::string>{url});
        for (int i = 0; i < 200; ++i) {  // the worker's pace is its own
            platform::prepareReadAheadPictures();
            SDL_Delay(2);
        }
        platform::ImagePtr plain = twice ? platform::loadImage(url) : nullptr;
        platform::ImagePtr masked = platform::loadImage(url, platform::MASKEDIMAGE);
        platform::dropReadAhead();
        ASSERT_TRUE(masked && (plain || !twice));
        auto shot = frameOnGreen([&] {
            platform::drawImage(masked, 100, 100);
            if (plain) platform::drawImage(plain, 200, 100);
        });
        expectPixels(*shot, {{105, 105, green}, {125, 105, red}}, "masked");
        if (plain) expectPixels(*shot, {{205, 105, black}, {225, 105, red}}, "plain");
        EXPECT_EQ(platform::readPixel(masked, 0, 5, 5).a, 0);
        EXPECT_EQ(platform::readPixel(masked, 0, 25, 5).a, 255);
    }
}

// A big picture is made ahead a band of rows at a time; its first draw
// finishes what is left.
TEST_P(SdlDrawing, APictureMadeAheadInPartIsDrawnWhole) {
    std::vector<Rgba> pixels(1200 * 400, kRed);
    std::fill(pixels.begin() + 1200 * 300, pixels.end(), kBlue);
    auto picture = platform::makeImage(1200, 400, 1, std::move(pixels), "big");
    EXPECT_FALSE(sdl->prepareAhead(*picture->sheet)) << "one step makes only part of it";
    platform::backend().prepareImage(*picture);
    auto shot = frame([&] { platform::drawImage(picture, 0, 0); });
    expectPixels(*shot, {{5, 5, red}, {1195, 299, red}, {5, 300, blue}, {1195, 399, blue}}, "whole");
}

// Pictures seldom shown keep no colours from their load: their first draw
// reads the colours again, and their clicks answer as before. Other pictures
// keep theirs until drawn, whatever views come and go.
TEST_P(SdlDrawing, PicturesPutAwayDrawAsBefore) {
    platform::ImagePtr seldom;
    {
        platform::LoadingSeldomShown later;
        seldom = platform::loadImage(pictures().url("halfblack.png"), platform::MASKEDIMAGE);
    }
    ASSERT_TRUE(seldom);
    EXPECT_TRUE(seldom->sheet->coloursGone);
    for (int i = 0; i < 2; ++i) {  // two scenes entered
        platform::readAheadForView({});
        platform::LoadingAView loading;
        platform::endReadAhead();
    }
    EXPECT_FALSE(flag->sheet->coloursGone) << "loaded before the view, but not as seldom shown";

    EXPECT_EQ(platform::readPixel(seldom, 0, 5, 5).a, 0);
    EXPECT_EQ(platform::readPixel(seldom, 0, 25, 5).a, 255);
    auto shot = frameOnGreen([&] {
        platform::drawImage(seldom, 100, 100);
        platform::drawImage(flag, 200, 100);
    });
    expectPixels(*shot, {{105, 105, green}, {125, 105, red}, {205, 105, red}, {225, 105, blue}}, "put away");
}

// A picture put away whose file has gone since draws nothing and says why.
TEST_P(SdlDrawing, APicturePutAwayWhoseFileWentDrawsNothing) {
    sdltest::TempFolder folder;
    const std::string path = folder.file("gone.png");
    sdltest::writePng(path, 20, 20, [](int, int) { return kRed; });
    platform::ImagePtr picture;
    {
        platform::LoadingSeldomShown later;
        picture = platform::loadImage(path);
    }
    ASSERT_TRUE(picture && picture->sheet->coloursGone);
    std::filesystem::remove(path);
    testing::internal::CaptureStderr();
    auto shot = frameOnGreen([&] { platform::drawImage(picture, 100, 100); });
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read " + path + " again"), std::string::npos);
    expectPixels(*shot, {{105, 105, green}}, "nothing drawn");
    EXPECT_EQ(platform::readPixel(picture, 0, 5, 5).a, 255) << "its clicks still answer";
}

// A picture put away takes the colours the read-ahead read for the view, at
// the switch: its first draw has nothing to read (here its file is gone by
// then). Left undrawn, it lets them go again at the next switch.
// A picture whose read-ahead a load took stays put away.
TEST_P(SdlDrawing, APicturePutAwayTakesItsColoursReadAhead) {
    for (const bool loadTakesIt : {false, true}) {
        SCOPED_TRACE(loadTakesIt ? "a load took it" : "nothing took it");
        sdltest::TempFolder folder;
        const std::string path = folder.file("effect.png");
        sdltest::writePng(path, 40, 20, [](int x, int) { return x < 20 ? Rgba{0, 0, 0, 255} : kRed; });
        platform::ImagePtr effect;
        {
            platform::LoadingSeldomShown later;
            effect = platform::loadImage(path, platform::MASKEDIMAGE);
        }
        ASSERT_TRUE(effect && effect->sheet->coloursPutAway);
        platform::readAheadForView({path});
        for (int i = 0; i < 200; ++i) {  // the worker's pace is its own
            platform::prepareReadAheadPictures();
            SDL_Delay(2);
        }
        platform::ImagePtr plain;
        {
            platform::LoadingAView loading;
            if (loadTakesIt) plain = platform::loadImage(path);
        }
        std::filesystem::remove(path);
        platform::endReadAhead();
        EXPECT_EQ(effect->sheet->coloursGone, loadTakesIt) << "taken back for the view entered";
        if (!loadTakesIt) {
            auto shot = frameOnGreen([&] { platform::drawImage(effect, 100, 100); });
            expectPixels(*shot, {{105, 105, green}, {125, 105, red}}, "masked, from the read-ahead");
        }
        EXPECT_EQ(platform::readPixel(effect, 0, 5, 5).a, 0);
        EXPECT_EQ(platform::readPixel(effect, 0, 25, 5).a, 255);
    }
    // Taken back and not drawn: put away again after the next view.
    sdltest::TempFolder folder;
    const std::string path = folder.file("again.png");
    sdltest::writePng(path, 20, 20, [](int, int) { return kRed; });
    platform::ImagePtr effect;
    {
        platform::LoadingSeldomShown later;
        effect = platform::loadImage(path);
    }
    platform::readAheadForView({path});
    platform::endReadAhead();
    ASSERT_FALSE(effect->sheet->coloursGone);
    platform::readAheadForView({});  // the next scene
    platform::endReadAhead();
    EXPECT_TRUE(effect->sheet->coloursGone && effect->sheet->coloursPutAway);
}

// A small picture made ahead shares a page with others. Each must look exactly
// as with a texture of its own: 1:1, between pixels, scaled smoothly or not,
// turned and mirrored (where a draw could stray onto a neighbour or sample past
// its edge), also when the pictures around it on the page have gone.
TEST_P(SdlDrawing, PicturesOnASharedPageDrawAsWithTheirOwnTextures) {
    // Edges unlike the insides and unlike the neighbours, so that straying shows.
    auto make = [](int seed, bool filtered) {
        const int w = 24 + 9 * seed, h = 16 + 5 * seed;
        std::vector<Rgba> pixels(static_cast<size_t>(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                pixels[static_cast<size_t>(y * w + x)] =
                    Rgba{static_cast<uint8_t>(edge ? 250 - 60 * seed : (x * 37 + seed * 50) % 256),
                         static_cast<uint8_t>(edge ? 40 * seed : (y * 59) % 256),
                         static_cast<uint8_t>(edge ? 200 : seed * 70), static_cast<uint8_t>(edge ? 140 : 255)};
            }
        auto picture = platform::makeImage(w, h, 1, std::move(pixels), "small" + std::to_string(seed));
        if (filtered) picture->flags |= platform::FILTEREDIMAGE;
        platform::backend().prepareImage(*picture);
        return picture;
    };
    auto pageOf = [](const platform::ImagePtr& picture) {
        const auto* textures = static_cast<platform::sdl::ImageTextures*>(picture->sheet->backendData.get());
        return textures && textures->page() ? textures->page()->get() : nullptr;
    };
    auto drawAll = [](const std::vector<platform::ImagePtr>& pictures) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (!pictures[i]) continue;
            const float x = 40.0f + 200.0f * static_cast<float>(i);
            platform::resetDrawState();
            platform::drawImage(pictures[i], x, 20);
            platform::drawImage(pictures[i], x + 0.25f, 80.25f);
            platform::setScale(2.4f, 2.4f);
            platform::drawImage(pictures[i], x, 140);
            platform::setScale(-1.5f, 1.5f);
            platform::setRotation(30.0f);
            platform::drawImage(pictures[i], x + 90, 340);
        }
    };
    auto sameFrames = [&](const std::vector<platform::ImagePtr>& own, const std::vector<platform::ImagePtr>& paged,
                          const char* when) {
        SCOPED_TRACE(when);
        auto expected = frame([&] { drawAll(own); });
        auto shot = frame([&] { drawAll(paged); });
        int differing = 0;
        for (int y = 0; y < shot->height(); ++y)
            for (int x = 0; x < shot->width(); ++x)
                if (!sdltest::near(shot->at(x, y), expected->at(x, y), 2) && differing++ < 5)
                    ADD_FAILURE() << "at " << x << "," << y << ": " << sdltest::describe(shot->at(x, y))
                                  << " instead of " << sdltest::describe(expected->at(x, y));
        EXPECT_EQ(differing, 0);
    };

    std::vector<platform::ImagePtr> own, paged;
    for (int i = 0; i < 6; ++i) {
        own.push_back(make(i, i % 2 == 0));
        paged.push_back(make(i, i % 2 == 0));
        EXPECT_TRUE(sdl->prepareAhead(*paged.back()->sheet)) << "a small picture is placed at once";
    }
    ASSERT_NE(pageOf(paged[0]), nullptr);
    for (const auto& picture : paged) EXPECT_EQ(pageOf(picture), pageOf(paged[0]));
    sameFrames(own, paged, "all on the page");

    // Pictures going and new ones coming must leave the rest where they are.
    paged[1] = paged[2] = nullptr;
    own[1] = own[2] = nullptr;
    for (int i : {1, 2}) {
        own[static_cast<size_t>(i)] = make(i + 3, false);
        paged[static_cast<size_t>(i)] = make(i + 3, false);
        sdl->prepareAhead(*paged[static_cast<size_t>(i)]->sheet);
    }
    sameFrames(own, paged, "some replaced");

    // A page whose pictures have all gone is filled anew from the start.
    for (auto& picture : paged) picture = nullptr;
    auto again = make(5, true);
    sdl->prepareAhead(*again->sheet);
    sameFrames({nullptr, make(5, true)}, {nullptr, again}, "on a page used again");
}

// The texture a gone picture leaves serves the next picture of its size,
// whether that one is made ahead a band at a time or at its first draw: it
// must show only the new picture.
TEST_P(SdlDrawing, APictureOnATextureAnotherLeftShowsOnlyItself) {
    auto make = [](Rgba top, Rgba bottom, int height = 600) {
        std::vector<Rgba> pixels(static_cast<size_t>(900 * height), top);
        std::fill(pixels.begin() + 900 * 500, pixels.end(), bottom);
        auto picture = platform::makeImage(900, height, 1, std::move(pixels), "big");
        platform::backend().prepareImage(*picture);
        return picture;
    };
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "made ahead" : "made at its first draw");
        // The shorter one goes last: a spare of the wrong size must not serve.
        auto gone = make(kRed, kRed);
        auto shorter = make(kRed, kRed, 550);
        frame([&] {
            platform::drawImage(gone, 0, 0);
            platform::drawImage(shorter, 0, 0);
        });
        gone = nullptr;
        shorter = nullptr;
        auto next = make(kBlue, kGreen);
        if (ahead) {
            EXPECT_FALSE(sdl->prepareAhead(*next->sheet)) << "one step makes only part of it";
        }
        auto shot = frame([&] { platform::drawImage(next, 0, 0); });
        expectPixels(*shot, {{5, 5, blue}, {895, 499, blue}, {5, 500, green}, {895, 599, green}}, "the new one");
    }
}

TEST_P(SdlDrawing, WindowCarriesTheTitle) {
    SDL_Window* window = SDL_GetWindowFromID(static_cast<Uint32>(platform::focusWindow()));
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Hollowmere");
    platform::setAppTitle("Another");
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Another");
}

// "" lets SDL choose (accelerated when it can); "software" is the fallback renderer.
INSTANTIATE_TEST_SUITE_P(Renderers, SdlDrawing, testing::Values("", "software"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "preferred"); });

}  // namespace
