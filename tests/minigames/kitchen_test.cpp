// The kitchen mechanism (minigame 3): six segments of three states, the top one
// missing until the Metalic Piece is put in.
#include "minigames/minigame_fixture.h"
#include "minigames/minigame_kitchen.h"

namespace {

// The middle of each segment's click square.
constexpr int segmentX[6] = {640, 810, 810, 640, 472, 472};
// Paired with segmentX by index: segment 0 is the top one, then 1 and 2 down the right side, 3 at
// the bottom, and 4 and 5 up the left.
constexpr int segmentY[6] = {114, 214, 410, 509, 410, 214};

class Kitchen : public MinigameTest {
protected:
    TMiniGameKitchen& kitchen() { return dynamic_cast<TMiniGameKitchen&>(puzzle(3)); }
    void press(int segment, int times = 1) {
        for (int i = 0; i < times; ++i) game.click(segmentX[segment], segmentY[segment]);
    }
    std::array<int, 6> states() { return kitchen().ringPosition; }
    // Object 46 is the Metalic Piece; a press in the middle with it held puts it in, which isRing
    // records.
    void putThePieceIn() {
        hold(46);
        game.click(640, 300);
        ASSERT_EQ(kitchen().isRing, 1);
    }
};

TEST_F(Kitchen, ThePieceGoesInAndSixClicksSolveIt) {
    enter(3, 24);
    press(1);
    EXPECT_EQ(states(), (std::array<int, 6>{0, 2, 1, 0, 1, 2})) << "nothing turns before the piece is in";
    putThePieceIn();
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[46].taken, 0);
    EXPECT_EQ(gameLogic->logicMinigame[3].sceneMayBePlayed, 1);
    // Each press moves a segment on by one and wraps after 2. From {0,2,1,0,1,2} these six presses
    // bring every segment to 0, and the last one solves it.
    press(1);
    press(2, 2);
    press(4, 2);
    ASSERT_EQ(kitchen().isFinished, 0);
    press(5);
    EXPECT_EQ(kitchen().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[3].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicFlag[38], 1);
    EXPECT_EQ(gameLogic->logicObject[28].isAlive, 1);
    EXPECT_EQ(gameLogic->logicHotspot[38].isActive, 0);
    EXPECT_EQ(gameLogic->logicHint[54].status, 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneID, 24);
}

TEST_F(Kitchen, AStateWrapsAndResetKeepsTheTopSegment) {
    enter(3, 24);
    putThePieceIn();
    // Two presses take the top segment from 0 to 2; three bring segment 3 round from 0 back to 0.
    press(0, 2);
    press(3, 3);
    EXPECT_EQ(states(), (std::array<int, 6>{2, 2, 1, 0, 1, 2}));
    leave();
    enter(3, 24);
    EXPECT_EQ(states(), (std::array<int, 6>{2, 2, 1, 0, 1, 2}));
    // Reset restores the starting states but not the piece, so isRing stays 1.
    pressReset();
    EXPECT_EQ(states(), (std::array<int, 6>{0, 2, 1, 0, 1, 2}));
    EXPECT_EQ(kitchen().isRing, 1);
    pressHelp();
    press(1);
    EXPECT_EQ(kitchen().showHelp, 0);
    EXPECT_EQ(states(), (std::array<int, 6>{0, 2, 1, 0, 1, 2})) << "the press only closed the help";
}

}  // namespace
