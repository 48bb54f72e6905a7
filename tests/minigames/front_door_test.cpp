// The front door lock (minigame 0): six legs, a click flips one and two linked ones.
#include "minigames/minigame_fixture.h"
#include "minigames/minigame_front_door.h"

namespace {

// The middle of each leg's click rectangle.
constexpr int legX[6] = {718, 738, 734, 561, 555, 578};
constexpr int legY[6] = {258, 328, 404, 404, 329, 258};

class FrontDoor : public MinigameTest {
protected:
    // Minigame 0 is cast to the front door type, and the cast fails the test if the type differs.
    TMiniGameFrontDoor& door() { return dynamic_cast<TMiniGameFrontDoor&>(puzzle(0)); }
    // Each leg's position is read into an array. In every state checked here, a leg is either 1 or
    // -1.
    std::array<int, 6> legs() {
        std::array<int, 6> at{};
        for (size_t i = 0; i < 6; ++i) at[i] = door().leg[i].position;
        return at;
    }
    void pressLeg(int i) { game.click(legX[i], legY[i]); }
};

TEST_F(FrontDoor, LegsOneThreeAndFiveOpenTheLockAndTheHouse) {
    enter(0, 1);
    // Start layout. Leg 1 is pressed last, and scene 6 only opens after that third press.
    EXPECT_EQ(legs(), (std::array<int, 6>{1, -1, 1, 1, -1, -1}));
    pressLeg(3);
    pressLeg(5);
    ASSERT_EQ(gameLogic->logicScene[6].sceneOpen, 0);
    pressLeg(1);
    EXPECT_EQ(door().isFinished, 1);
    EXPECT_EQ(gameLogic->logicScene[6].sceneOpen, 1);
    EXPECT_EQ(gameLogic->logicMinigame[0].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicHotspot[2].isActive, 0);
    EXPECT_EQ(gameLogic->logicFlag[19], 1);
    EXPECT_EQ(gameLogic->logicHint[8].status, 1);
    // minigameToUnload holds 0 until the fade settles. After that it becomes -1 and the door's
    // pictures are freed.
    EXPECT_EQ(minigameToUnload, 0);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 1) << "back where the puzzle was entered from";
    EXPECT_EQ(minigameToUnload, -1);
    EXPECT_EQ(door().imageBackground, nullptr) << "a solved puzzle's pictures are released";
}

TEST_F(FrontDoor, AClickFlipsALegAndItsTwoLinkedLegs) {
    enter(0, 1);
    pressLeg(0);
    // Pressing leg 0 flipped legs 0, 3 and 5, so leg 0's linked legs are 3 and 5.
    EXPECT_EQ(legs(), (std::array<int, 6>{-1, -1, 1, -1, -1, 1}));
    // Between the legs nothing turns.
    game.click(640, 150);
    EXPECT_EQ(legs(), (std::array<int, 6>{-1, -1, 1, -1, -1, 1}));
    EXPECT_EQ(door().isFinished, 0);
}

TEST_F(FrontDoor, LeavingKeepsTheLegsAndReentryPlaysTheOpeningAgain) {
    enter(0, 1);
    // Thirty frames are enough for the opening animation to end. Re-entering starts it again,
    // while reset does not.
    game.frames(30);
    EXPECT_EQ(door().isPlayAnimation, 0) << "the opening lasts a few frames";
    pressLeg(0);
    leave();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 1);
    EXPECT_EQ(gameLogic->logicScene[6].sceneOpen, 0) << "leaving solves nothing";
    enter(0, 1);
    EXPECT_EQ(door().isPlayAnimation, 1);
    EXPECT_EQ(legs(), (std::array<int, 6>{-1, -1, 1, -1, -1, 1}));
}

TEST_F(FrontDoor, ResetRestoresTheLegsAndHelpClosesOnTheNextPress) {
    enter(0, 1);
    game.frames(30);
    pressLeg(0);
    pressReset();
    // Reset puts back the start layout from the first test.
    EXPECT_EQ(legs(), (std::array<int, 6>{1, -1, 1, 1, -1, -1}));
    EXPECT_EQ(door().isPlayAnimation, 0) << "the reset does not replay the opening";
    pressHelp();
    EXPECT_EQ(door().showHelp, 1);
    pressLeg(0);
    EXPECT_EQ(door().showHelp, 0);
    EXPECT_EQ(legs(), (std::array<int, 6>{1, -1, 1, 1, -1, -1})) << "the press only closed the help";
}

}  // namespace
