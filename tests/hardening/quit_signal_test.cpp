// SIGTERM and SIGINT end the frame loop at the next frame, wherever the game
// stands: in the intro (which reads no close request) and in a scene (where a
// close request only raises the quit question).
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "core/game_wide.h"
#include "core/profile.h"
#include "game/app.h"
#include "game/quit_signal.h"
#include "game/save_on_arrival.h"
#include "menus/menu.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/signals.h"
#include "support/game_driver.h"

namespace {

struct SignalCase {
    const char* name;
    int signalNumber;
    int introClicks;  // after starting a new game: 0 stays in the intro, 17 reach the first scene
    int gameState;
};

class QuitSignal : public testing::TestWithParam<SignalCase> {
protected:
    void TearDown() override {
        platform::clearQuitSignal();
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        platform::captureConsole(false);
    }
};

TEST_P(QuitSignal, EndsTheLoopAtOnce) {
    const SignalCase c = GetParam();
    GameDriver game;
    ASSERT_TRUE(game.start());
    game.startNewGameThroughMenu();
    for (int i = 0; i < c.introClicks; ++i) game.click(640, 300);
    ASSERT_EQ(gameState, c.gameState);
    const int guiModeBefore = guiMode;
    platform::captureConsole(true);

    platform::installQuitSignals();
    std::raise(c.signalNumber);
    // runGameLoop returns instead of running frames for ever.
    EXPECT_EQ(runGameLoop(), 0);
    EXPECT_EQ(quitRequested, 0);
    EXPECT_EQ(guiMode, guiModeBefore) << "no quit question was raised";
    ASSERT_FALSE(platform::capturedConsole().empty());
    EXPECT_EQ(platform::capturedConsole().back(), "Hollowmere leaves on signal " + std::to_string(c.signalNumber));
    // A game in play is saved as the return to the main menu saves it; the intro has nothing to keep yet.
    const bool saved = std::filesystem::exists(platform::nativePath(saveFilePath(currentProfile->playerName)));
    EXPECT_EQ(saved, c.gameState == 2) << testing::PrintToString(platform::capturedConsole());
}

INSTANTIATE_TEST_SUITE_P(Places, QuitSignal,
                         testing::Values(SignalCase{"TermInAScene", SIGTERM, 17, 2},
                                         SignalCase{"InterruptInTheIntro", SIGINT, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A signal whose save fails does not end the game: the player is told in the
// game, as when leaving by the menu. A second signal ends it all the same.
TEST(QuitSignalSaveFails, ThePlayerStaysAndIsToldUntilASecondSignal) {
    GameDriver game;
    ASSERT_TRUE(game.start());
    game.startNewGameInTheFirstScene();
    ASSERT_EQ(gameState, 2);
    finishBackgroundSave();
    platform::captureConsole(true);
    platform::installQuitSignals();

    platform::injectWriteFault(platform::WriteFault::DiskFull);
    std::raise(SIGTERM);
    EXPECT_FALSE(leaveOnQuitSignal());
    EXPECT_EQ(guiMode, 10) << "the box says the game could not be saved";
    EXPECT_EQ(gameState, 2);
    const auto& console = platform::capturedConsole();
    EXPECT_EQ(std::count(console.begin(), console.end(), "game saved"), 0);

    platform::injectWriteFault(platform::WriteFault::DiskFull);
    std::raise(SIGTERM);
    EXPECT_TRUE(leaveOnQuitSignal());
    EXPECT_EQ(platform::capturedConsole().back(), "Hollowmere leaves on signal " + std::to_string(SIGTERM));

    platform::clearQuitSignal();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    platform::captureConsole(false);
}

}  // namespace
