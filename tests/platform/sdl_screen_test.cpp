// Screen modes of the SDL backend: which full-screen modes count as offered,
// when the display's vertical sync may pace frames, and opening full screen.
#include <gtest/gtest.h>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sdl/display_modes.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"

namespace {

using platform::sdl::FramePacer;
using platform::sdl::modeMatches;

SDL_DisplayMode mode(int w, int h, Uint32 format, int hertz) {
    SDL_DisplayMode m{};
    m.w = w;
    m.h = h;
    m.format = format;
    m.refresh_rate = hertz;
    return m;
}

TEST(DisplayModes, RequestsMatchOfferedModes) {
    struct Case {
        SDL_DisplayMode offered;
        int w, h, depth, hertz;
        bool matches;
    };
    const Case cases[] = {
        {mode(1280, 768, SDL_PIXELFORMAT_RGB888, 60), 1280, 768, 32, 60, true},   // XRGB: 24 bits in 4 bytes
        {mode(1280, 768, SDL_PIXELFORMAT_ARGB8888, 60), 1280, 768, 32, 60, true},
        {mode(1280, 768, SDL_PIXELFORMAT_RGB888, 75), 1280, 768, 32, 0, true},    // 0 Hz: any rate
        {mode(1280, 768, SDL_PIXELFORMAT_RGB888, 75), 1280, 768, 32, 60, false},
        {mode(1280, 768, SDL_PIXELFORMAT_RGB565, 60), 1280, 768, 32, 60, false},
        {mode(1280, 768, SDL_PIXELFORMAT_RGB565, 60), 1280, 768, 16, 60, true},
        {mode(1280, 768, SDL_PIXELFORMAT_RGB565, 60), 1280, 768, 0, 0, true},     // depth 0: any
        {mode(1280, 720, SDL_PIXELFORMAT_RGB888, 60), 1280, 768, 32, 60, false},
        {mode(1366, 768, SDL_PIXELFORMAT_RGB888, 60), 1280, 768, 32, 60, false},
        {mode(1024, 768, SDL_PIXELFORMAT_RGB888, 60), 1024, 768, 32, 60, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modeMatches(c.offered, c.w, c.h, c.depth, c.hertz), c.matches)
            << c.offered.w << "x" << c.offered.h << " " << SDL_GetPixelFormatName(c.offered.format) << " @"
            << c.offered.refresh_rate << " for " << c.w << "x" << c.h << "x" << c.depth << " @" << c.hertz;
}

TEST(FramePacing, VerticalSyncPacesOnlyAtTheWantedRate) {
    struct Case {
        bool rendererVsync;
        int displayHertz;
        bool trusted;
    };
    const Case cases[] = {{true, 60, true}, {true, 59, true}, {true, 61, true}, {true, 0, true},
                          {true, 75, false}, {true, 144, false}, {true, 30, false}, {false, 60, false}};
    for (const auto& c : cases)
        EXPECT_EQ(FramePacer::trustVsync(c.rendererVsync, c.displayHertz, 60), c.trusted)
            << c.rendererVsync << " " << c.displayHertz;
}

class SdlScreen : public testing::Test {
protected:
    void SetUp() override {
        sdltest::useDisplaylessDrivers();
        platform::installBackend(std::make_shared<platform::SdlBackend>());
    }
    void TearDown() override { platform::installBackend(std::make_shared<platform::HeadlessBackend>()); }
};

// The dummy driver lists one mode, 1024x768 in XRGB8888 at an unknown rate.
TEST(SdlScreenModes, ModeExistsFollowsTheDisplaysList) {
    sdltest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    platform::installBackend(std::make_shared<platform::SdlBackend>());
    struct Case {
        int w, h, depth, hertz;
        bool exists;
    };
    const Case cases[] = {
        {1280, 768, 0, 60, true},  // a window always opens
        {1024, 768, 32, 0, true},  {1024, 768, 0, 0, true},   {1024, 768, 24, 0, true},
        {1024, 768, 16, 0, false}, {1024, 768, 32, 60, false}, {1280, 768, 32, 0, false},
        {0, 0, 32, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::graphicsModeExists(c.w, c.h, c.depth, c.hertz), c.exists)
            << c.w << "x" << c.h << "x" << c.depth << " @" << c.hertz;
    platform::installBackend(std::make_shared<platform::HeadlessBackend>());
}

TEST_F(SdlScreen, FullScreenOpensAtTheAskedSizeEvenWithoutThatMode) {
    // The fallback size need not be offered: the desktop is used, scaled.
    ASSERT_TRUE(platform::openGraphics(1024, 768, 32, 60));
    EXPECT_EQ(platform::graphicsWidth(), 1024);
    EXPECT_EQ(platform::graphicsHeight(), 768);
    platform::cls();
    platform::setColor(0, 255, 0);
    platform::drawRect(0, 0, 1024, 768);
    platform::resetDrawState();
    sdltest::TempFolder folder;
    auto* sdl = dynamic_cast<platform::SdlBackend*>(&platform::backend());
    std::string problem;
    ASSERT_TRUE(sdl->saveScreenshot(folder.file("full.png"), problem)) << problem;
    sdltest::Screenshot shot(folder.file("full.png"));
    ASSERT_TRUE(shot.loaded());
    // Whatever size the screen really has, the picture fills its middle.
    EXPECT_TRUE(sdltest::near(shot.at(shot.width() / 2, shot.height() / 2), {0, 255, 0}, 0));
    platform::flip();
    platform::closeGraphics();
    EXPECT_EQ(platform::graphicsWidth(), 0);
}

// The display-less driver's desktop is 1024x768: the 1280x768 picture shrinks
// to 1024x614 between a bar above (rows 0-76) and one below (rows 691-767).
TEST_F(SdlScreen, ScaledFullScreenShowsTheWholePictureAndMapsThePointerBack) {
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker finds 48 bytes that SDL's display-less driver allocates in
    // a full-screen window's life and never frees, with no frame of ours under
    // them; the scaled screen's own allocations go through the window tests.
    __lsan::ScopedDisabler sdlKeepsSome;
#endif
    const platform::ScreenSize desktop = platform::desktopSize();
    ASSERT_EQ(desktop.width, 1024);
    ASSERT_EQ(desktop.height, 768);
    ASSERT_TRUE(platform::openScaledFullScreen(1280, 768, 60));
    EXPECT_EQ(platform::graphicsWidth(), 1280);
    EXPECT_EQ(platform::graphicsHeight(), 768);

    platform::cls();
    platform::setColor(0, 255, 0);
    platform::drawRect(0, 0, 1280, 768);
    platform::setColor(255, 0, 0);
    platform::drawRect(0, 0, 64, 64);       // the layout's top left corner
    platform::setColor(0, 0, 255);
    platform::drawRect(1216, 704, 64, 64);  // its bottom right corner
    platform::resetDrawState();
    sdltest::TempFolder folder;
    auto* sdl = dynamic_cast<platform::SdlBackend*>(&platform::backend());
    std::string problem;
    ASSERT_TRUE(sdl->saveScreenshot(folder.file("scaled.png"), problem)) << problem;
    sdltest::Screenshot shot(folder.file("scaled.png"));
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.height(), 768);
    EXPECT_EQ(shot.litPixels(0, 0, 1024, 76), 0) << "the bar above";
    EXPECT_EQ(shot.litPixels(0, 692, 1024, 76), 0) << "the bar below";
    EXPECT_TRUE(sdltest::near(shot.at(4, 81), {255, 0, 0}, 8)) << sdltest::describe(shot.at(4, 81));
    EXPECT_TRUE(sdltest::near(shot.at(1019, 686), {0, 0, 255}, 8)) << sdltest::describe(shot.at(1019, 686));
    EXPECT_TRUE(sdltest::near(shot.at(512, 384), {0, 255, 0}, 8)) << sdltest::describe(shot.at(512, 384));
    // Both corners of the layout show: nothing of the picture is cut.
    EXPECT_TRUE(sdltest::near(shot.at(1023, 690), {0, 0, 255}, 8)) << sdltest::describe(shot.at(1023, 690));
    EXPECT_TRUE(sdltest::near(shot.at(0, 77), {255, 0, 0}, 8)) << sdltest::describe(shot.at(0, 77));

    // Presses come back in the layout: the screen's middle is the layout's, and
    // a press in the bar above lands on the layout's top row.
    const Uint32 window = static_cast<Uint32>(platform::focusWindow());
    auto press = [&](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.x = x;
        e.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        platform::flip();
    };
    press(512, 384);
    EXPECT_EQ(platform::mouseX(), 640);
    EXPECT_EQ(platform::mouseY(), 384);
    EXPECT_TRUE(platform::mouseDown(1));
    press(1000, 20);
    EXPECT_EQ(platform::mouseX(), 1250);
    EXPECT_EQ(platform::mouseY(), 0);
    press(4, 81);  // on the red corner
    EXPECT_LT(platform::mouseX(), 64);
    EXPECT_LT(platform::mouseY(), 64);
    platform::closeGraphics();
}

TEST_F(SdlScreen, BadSizesDoNotOpen) {
    EXPECT_FALSE(platform::openGraphics(0, 768, 0, 60));
    EXPECT_FALSE(platform::openGraphics(1280, -1, 32, 60));
    // Drawing and presenting without a screen does nothing.
    platform::cls();
    platform::drawRect(0, 0, 10, 10);
    platform::flip();
}

}  // namespace
