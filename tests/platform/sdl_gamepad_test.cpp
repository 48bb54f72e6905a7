// A game controller on the SDL backend: plugged in and out while the game runs
// (said on the console), its stick and buttons reaching the game as pointer
// moves and presses through SDL's controller events, recorded as those, and the
// system pointer giving way to the game's own while the pad moves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/recording_session.h"
#include "platform/sdl/sdl_backend.h"
#include "sdl_test_support.h"
#include "support/virtual_pad.h"

namespace {

bool printed(const std::string& line) {
    const auto& lines = platform::capturedConsole();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SdlGamepad : public testing::Test {
protected:
    void SetUp() override {
        sdltest::useDisplaylessDrivers();
        VirtualPad::allowBackgroundEvents();
        sdl = std::make_shared<platform::SdlBackend>();
        platform::installBackend(sdl);
        ASSERT_TRUE(platform::openGraphics(1280, 768, 0, 60));
        platform::captureConsole(true, false);
    }
    void TearDown() override {
        platform::captureConsole(false);
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) platform::flip();
    }

    std::shared_ptr<platform::SdlBackend> sdl;
};

TEST_F(SdlGamepad, APadPluggedInDrivesThePointerAndIsToldComingAndGoing) {
    frames(1);
    auto pad = std::make_unique<VirtualPad>();
    frames(1);
    EXPECT_TRUE(printed(std::string("gamepad connected: ") + VirtualPad::name));

    platform::setPointerTargets({{700, 370, 20, 20}});
    const int startX = platform::mouseX(), startY = platform::mouseY();
    pad->stick(1, 0);
    frames(20);
    EXPECT_GT(platform::mouseX(), startX + 100);
    EXPECT_EQ(platform::mouseY(), startY);

    // Steered near the thing and let go: the pointer settles on its middle.
    for (int i = 0; i < 200 && (platform::mouseX() < 700 || platform::mouseY() < 350); ++i) {
        pad->stick(platform::mouseX() < 700 ? 0.5f : 0, platform::mouseY() < 350 ? 0.5f : 0);
        frames(1);
    }
    pad->stick(0, 0);
    frames(2);
    EXPECT_EQ(platform::mouseX(), 710);
    EXPECT_EQ(platform::mouseY(), 380);

    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    frames(1);
    EXPECT_TRUE(platform::mouseDown(1));
    // Unplugged with A held: the button goes up with it.
    pad->unplug();
    frames(2);
    EXPECT_TRUE(printed(std::string("gamepad disconnected: ") + VirtualPad::name));
    EXPECT_FALSE(platform::mouseDown(1));
}

TEST_F(SdlGamepad, BIsEscapeWhereTheScreenHasNoWayBack) {
    VirtualPad pad;
    frames(1);
    pad.button(SDL_CONTROLLER_BUTTON_B, true);
    frames(1);
    EXPECT_TRUE(platform::keyDown(platform::KEY_ESCAPE));
    pad.button(SDL_CONTROLLER_BUTTON_B, false);
    frames(2);
    EXPECT_FALSE(platform::keyDown(platform::KEY_ESCAPE));
}

TEST_F(SdlGamepad, WhileThePadMovesThePointerTheSystemPointerHides) {
    VirtualPad pad;
    platform::showMouse();
    frames(1);
    EXPECT_FALSE(platform::pointerFromPad());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    pad.stick(0, 1);
    frames(3);
    EXPECT_TRUE(platform::pointerFromPad());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

    // The mouse moves: its own pointer is back.
    pad.stick(0, 0);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = static_cast<Uint32>(platform::focusWindow());
    motion.motion.x = 100;
    motion.motion.y = 100;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    frames(1);
    EXPECT_FALSE(platform::pointerFromPad());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // The game hid it meanwhile: it stays hidden.
    pad.stick(0, 1);
    frames(2);
    platform::hideMouse();
    pad.stick(0, 0);
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    frames(1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(SdlGamepad, ARecordingHoldsThePadsMovesAndPressesAndAReplayNeedsNoPad) {
    sdltest::TempFolder folder;
    const std::string path = folder.file("pad.rec");
    std::string error;
    ASSERT_TRUE(platform::startRecording(path, error)) << error;
    VirtualPad pad;
    frames(1);
    pad.stick(1, 1);
    frames(4);
    pad.stick(0, 0);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    frames(1);
    pad.button(SDL_CONTROLLER_BUTTON_A, false);
    pad.button(SDL_CONTROLLER_BUTTON_B, true);
    frames(1);
    pad.button(SDL_CONTROLLER_BUTTON_B, false);
    frames(1);
    const int x = platform::mouseX();
    platform::stopRecording();

    std::string text;
    ASSERT_TRUE(platform::readWholeFile(path, text));
    EXPECT_NE(text.find(" move " + std::to_string(x) + " "), std::string::npos) << text;
    EXPECT_NE(text.find(" press left"), std::string::npos) << text;
    EXPECT_NE(text.find(" release left"), std::string::npos) << text;
    EXPECT_NE(text.find(" keydown escape"), std::string::npos) << text;
    EXPECT_NE(text.find(" keyup escape"), std::string::npos) << text;

    // Played back, the pad's moves come from the file; the live pad is not heard.
    ASSERT_TRUE(platform::startReplay(path, error)) << error;
    pad.stick(1, 1);
    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    frames(3);
    EXPECT_FALSE(platform::mouseDown(1));
    platform::endReplay();
}

}  // namespace
