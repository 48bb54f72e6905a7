// SIGTERM and SIGINT end the frame loop at the next frame, wherever the game
// stands: in the intro (which reads no close request) and in a scene (where a
// close request only raises the quit question).
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "core/game_wide.h"
#include "core/profile.h"
#include "game/app.h"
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
