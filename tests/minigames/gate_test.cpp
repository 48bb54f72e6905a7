// The ring lock of the front gate (minigame 2): the Metal Ring goes in as the
// middle ring, then each ring turns by its step until all stand at home.
#include "minigames/minigame_fixture.h"
#include "minigames/minigame_gate.h"

namespace {

// Points on each ring, straight above the centre (640, 329).
constexpr int outerY = 329 - 200, middleY = 329 - 145, innerY = 329 - 85;

class Gate : public MinigameTest {
protected:
    TMiniGameGate& gate() { return dynamic_cast<TMiniGameGate&>(puzzle(2)); }
    void turn(int y, int times) {
        for (int i = 0; i < times; ++i) game.click(640, y);
    }
    void putTheRingIn() {
        hold(8);
        game.click(640, 329);
        ASSERT_EQ(gate().isRing, 1);
    }
    std::array<int, 3> angles() { return gate().ringAngle; }
};

TEST_F(Gate, WithoutTheMetalRingNothingButTheBackAreaReacts) {
    enter(2, 0);
    ASSERT_EQ(gate().isRing, 0);
    turn(outerY, 1);
    pressHelp();
    pressReset();
    EXPECT_EQ(angles(), (std::array<int, 3>{30, 45, 90}));
    EXPECT_EQ(gate().showHelp, 0);
    EXPECT_EQ(gameApp->myGui->textToDisplay, "I should find the missing item first.");
    leave();
    EXPECT_EQ(gameLogic->currentSceneID, 0);
}

class GateSolved : public Gate, public testing::WithParamInterface<int> {};

// The middle ring stands at home at 225 degrees (4 clicks) and at 0 (7 clicks).
INSTANTIATE_TEST_SUITE_P(MiddleRingTurns, GateSolved, testing::Values(4, 7));

TEST_P(GateSolved, TheRingGoesInOnceAndTheLockOpens) {
    const int middleTurns = GetParam();
    {
        enter(2, 0);
        putTheRingIn();
        EXPECT_EQ(objectInHand, -1);
        EXPECT_EQ(gameLogic->InvetoryObject[8].taken, 0) << "the host took the ring from the bar";
        EXPECT_EQ(gameLogic->logicMinigame[2].sceneMayBePlayed, 1);
        // Given back by hand: a placed ring is not taken away a second time.
        gameLogic->InvetoryObject[8].taken = 1;
        game.frames(3);
        EXPECT_EQ(gameLogic->InvetoryObject[8].taken, 1);
        gameLogic->InvetoryObject[8].taken = 0;

        turn(outerY, 11);
        turn(innerY, 3);
        ASSERT_EQ(gate().isFinished, 0);
        turn(middleY, middleTurns);
        EXPECT_EQ(gate().isFinished, 1);
        EXPECT_EQ(gameLogic->logicMinigame[2].sceneOpen, 0);
        EXPECT_EQ(gameLogic->logicFlag[3], 1);
        EXPECT_EQ(gameLogic->logicScene[3].sceneOpen, 1);
        EXPECT_EQ(gameLogic->logicHotspot[1].isActive, 0);
        EXPECT_EQ(gameLogic->logicHint[3].status, 1);
        game.settleFade();
        EXPECT_EQ(gameLogic->currentSceneType, 0);
        EXPECT_EQ(gameLogic->currentSceneID, 0);
    }
}

TEST_F(Gate, BetweenTheBandsNothingTurns) {
    enter(2, 0);
    putTheRingIn();
    for (const int distance : {0, 53, 118, 120, 122, 169, 178, 225}) {
        game.click(640, 329 - distance);
        EXPECT_EQ(angles(), (std::array<int, 3>{30, 45, 90})) << "at distance " << distance;
    }
    // The band edges themselves turn.
    game.click(640 + 54, 329);
    game.click(640 + 168, 329);
    game.click(640, 329 + 224);
    EXPECT_EQ(angles(), (std::array<int, 3>{60, 90, 180}));
}

TEST_F(Gate, LeavingKeepsTheAnglesAndResetKeepsTheRing) {
    enter(2, 0);
    putTheRingIn();
    turn(outerY, 2);
    leave();
    enter(2, 0);
    EXPECT_EQ(angles(), (std::array<int, 3>{90, 45, 90}));
    pressReset();
    EXPECT_EQ(angles(), (std::array<int, 3>{30, 45, 90}));
    EXPECT_EQ(gate().isRing, 1);
    pressHelp();
    EXPECT_EQ(gate().showHelp, 1);
    turn(outerY, 1);
    EXPECT_EQ(gate().showHelp, 0);
    EXPECT_EQ(angles(), (std::array<int, 3>{30, 45, 90})) << "the press only closed the help";
}

}  // namespace
