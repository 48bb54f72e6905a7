// The fade: how many frames each way, what it switches while covered, and that
// nothing else runs while it is on.
#include <gtest/gtest.h>

#include "game/game.h"
#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

// Counts the switches instead of loading a scene.
class CountingGame : public TGame {
public:
    int switches = 0;
    // -1 until switchWhileCovered runs, so a missing switch shows up.
    int switchedTo = -1;

protected:
    // Loads no scene; it only records the target that is current at the moment the screen is
    // covered.
    void switchWhileCovered() override {
        ++switches;
        switchedTo = fadeTargetId;
    }
};

struct FadeCase {
    int color;
    int updatesToSwitch;
};

class FadeTest : public testing::TestWithParam<FadeCase> {
protected:
    void SetUp() override {
        resetGameWide();
        gameLogic = std::make_shared<TGameLogic>();
    }
    void TearDown() override { resetGameWide(); }
};

// fadeState 1 fades out, 2 fades back in, 0 is done; black takes 41 updates each way and white
// 101, and the switch happens exactly once, between the two halves.
TEST_P(FadeTest, SwitchesWhenCoveredAndEndsAsManyUpdatesLater) {
    const FadeCase c = GetParam();
    CountingGame game;
    fadeColor = c.color;
    fadeTargetId = 7;
    fadeTargetKind = 0;
    fadeAlpha = 0;
    fadeState = 1;

    int updates = 0;
    while (fadeState == 1) {
        game.updateFadeEffect();
        ++updates;
        // Stops the test if the fade never ends, instead of looping forever.
        ASSERT_LT(updates, 1000);
    }
    EXPECT_EQ(updates, c.updatesToSwitch);
    // Alpha ends exactly on 1.0 and later on 0.0, so exact float comparison is used.
    EXPECT_EQ(fadeAlpha, 1.0f);
    EXPECT_EQ(game.switches, 1);
    EXPECT_EQ(game.switchedTo, 7);

    updates = 0;
    while (fadeState == 2) {
        game.updateFadeEffect();
        ++updates;
        ASSERT_LT(updates, 1000);
    }
    EXPECT_EQ(updates, c.updatesToSwitch);
    EXPECT_EQ(fadeState, 0);
    EXPECT_EQ(fadeAlpha, 0.0f);
    // Still one: fading back in does not switch a second time.
    EXPECT_EQ(game.switches, 1);
}

// An unknown target still lets the fade run to its end, but the scene stays 4 and one console line
// names the missing scene.
TEST(FadeSwitch, TargetOutsideTheWorldLeavesThePlayerWhereTheyAre) {
    resetGameWide();
    gameLogic = std::make_shared<TGameLogic>();
    gameLogic->createNewGame();
    gameLogic->currentSceneID = 4;
    platform::captureConsole(true);
    TGame game;
    fadeTargetId = 86;
    fadeTargetKind = 0;
    fadeState = 1;
    // Bounded, so a fade that never ends fails the checks instead of hanging.
    for (int i = 0; i < 100 && fadeState != 0; ++i) game.updateFadeEffect();
    EXPECT_EQ(fadeState, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 4);
    EXPECT_EQ(platform::capturedConsole(), std::vector<std::string>{"There is no scene 86 to go to"});
    platform::captureConsole(false);
    resetGameWide();
}

INSTANTIATE_TEST_SUITE_P(BlackAndWhite, FadeTest,
                         testing::Values(FadeCase{0, 41}, FadeCase{255, 101}));

}  // namespace
