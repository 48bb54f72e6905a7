// The sea horse lock (minigame 6): four rings around (647, 356) that turn by 15
// degrees a click once the Sea Horse is in; all four at one angle open it.
#include "minigames/minigame_beach.h"
#include "minigames/minigame_fixture.h"

namespace {

using Angles = std::array<int, 4>;

// The rings are centred on this point, and each ringY entry is a point on one ring's band straight
// above it, 25, 70, 115 and 160 pixels up from the innermost ring outwards.
constexpr int centreX = 647, centreY = 356;
// A point on each ring straight above the centre, innermost first.
constexpr int ringY[4] = {centreY - 25, centreY - 70, centreY - 115, centreY - 160};

class Beach : public MinigameTest {
protected:
    TMiniGameBeach& beach() { return dynamic_cast<TMiniGameBeach&>(puzzle(6)); }
    // Each click turns the ring by 15 degrees, and a full turn wraps to 0. For example, four
    // clicks on ring 3 take it from 300 to 360, which is kept as 0.
    void turn(int ring, int times) {
        for (int i = 0; i < times; ++i) game.click(centreX, ringY[ring]);
    }
    Angles angles() { return beach().ringAngle; }
    // Holds object 84 and clicks the centre. The ASSERT stops the calling test if isArtefact did
    // not become 1, because every later ring check depends on the lock being active.
    void putTheSeaHorseIn() {
        hold(84);
        game.click(centreX, centreY);
        ASSERT_EQ(beach().isArtefact, 1);
    }
};

TEST_F(Beach, WithoutTheSeaHorseNothingButTheBackAreaReacts) {
    enter(6, 39);
    ASSERT_EQ(beach().isArtefact, 0);
    for (int ring = 0; ring < 4; ++ring) turn(ring, 1);
    pressHelp();
    pressReset();
    // The start angles are 75, 120, 45 and 300. Neither the ring clicks nor help or reset changed
    // anything before the Sea Horse went in.
    EXPECT_EQ(angles(), (Angles{75, 120, 45, 300}));
    EXPECT_EQ(beach().showHelp, 0);
    EXPECT_EQ(gameApp->myGui->textToDisplay, "I should find the missing item first.");
    leave();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 39);
}

TEST_F(Beach, TheSeaHorseGoesInAndTwentyClicksOpenTheLock) {
    enter(6, 39);
    putTheSeaHorseIn();
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[84].taken, 0) << "the host took the Sea Horse from the bar";
    EXPECT_EQ(gameLogic->logicMinigame[6].sceneMayBePlayed, 1);
    EXPECT_EQ(angles(), (Angles{75, 120, 45, 300})) << "putting it in turns nothing";

    // Traced: ring 0 goes from 75 to 75 + 3·15 = 120. Ring 2 goes from 45 to 45 + 5·15 = 120. Ring
    // 3 reaches 360 on the 4th click, wraps to 0, and its 7 remaining clicks take it to 105.
    turn(0, 3);
    turn(2, 5);
    turn(3, 11);
    EXPECT_EQ(angles(), (Angles{120, 120, 120, 105})) << "ring 3 passed 360 as 0";
    ASSERT_EQ(beach().isFinished, 0);
    // One more click takes ring 3 to 120, so all four angles match and the lock is finished.
    turn(3, 1);
    EXPECT_EQ(beach().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[6].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicScene[79].sceneOpen, 1);
    EXPECT_EQ(gameLogic->logicHint[153].status, 1);
    EXPECT_EQ(gameLogic->logicObjective[16].isActive, 0);
    EXPECT_EQ(gameLogic->logicObjective[17].isActive, 1);
    EXPECT_EQ(gameLogic->logicFlag[109], 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 39);
}

TEST_F(Beach, EachBandTurnsItsOwnRing) {
    enter(6, 39);
    putTheSeaHorseIn();
    pressReset();
    struct Case {
        int distance;
        Angles after;  // from the start 75, 120, 45, 300
    };
    // The bands run by distance from the centre. Distances 1 to 45 turn ring 0, 46 to 90 turn ring
    // 1, 91 to 135 turn ring 2, and 136 to 179 turn ring 3. The centre itself and distances of 180
    // or more turn nothing.
    const Case cases[] = {
        {0, {75, 120, 45, 300}},   {1, {90, 120, 45, 300}},  {45, {90, 120, 45, 300}},
        {46, {75, 135, 45, 300}},  {90, {75, 135, 45, 300}}, {91, {75, 120, 60, 300}},
        {135, {75, 120, 60, 300}}, {136, {75, 120, 45, 315}}, {179, {75, 120, 45, 315}},
        {180, {75, 120, 45, 300}}, {240, {75, 120, 45, 300}},
    };
    for (const Case& c : cases) {
        game.click(centreX + c.distance, centreY);
        EXPECT_EQ(angles(), c.after) << "at distance " << c.distance;
        // Reset after each case, so every case starts from 75, 120, 45 and 300.
        pressReset();
    }
}

TEST_F(Beach, OnlyFourEqualAnglesOpenIt) {
    enter(6, 39);
    putTheSeaHorseIn();
    turn(3, 4);  // 300 -> 0
    // 45 + 21·15 = 360, which wraps to 0. Ring 0 needs 19 clicks (75 + 285) and ring 1 needs 16
    // clicks (120 + 240).
    turn(2, 21);  // 45 -> 0
    EXPECT_EQ(angles(), (Angles{75, 120, 0, 0}));
    turn(0, 19);
    EXPECT_EQ(angles(), (Angles{0, 120, 0, 0}));
    EXPECT_EQ(beach().isFinished, 0);
    turn(1, 16);
    EXPECT_EQ(beach().isFinished, 1) << "every ring at 0 is one angle as well";
}

TEST_F(Beach, LeavingKeepsTheAnglesAndResetKeepsTheSeaHorse) {
    enter(6, 39);
    putTheSeaHorseIn();
    turn(1, 2);
    leave();
    enter(6, 39);
    // Only ring 1 moved: 120 + 2·15 = 150, kept after leaving and re-entering.
    EXPECT_EQ(angles(), (Angles{75, 150, 45, 300}));
    EXPECT_EQ(beach().isArtefact, 1);
    pressReset();
    EXPECT_EQ(angles(), (Angles{75, 120, 45, 300}));
    EXPECT_EQ(beach().isArtefact, 1);
    pressHelp();
    EXPECT_EQ(beach().showHelp, 1);
    turn(0, 1);
    EXPECT_EQ(beach().showHelp, 0);
    EXPECT_EQ(angles(), (Angles{75, 120, 45, 300})) << "the press only closed the help";
}

TEST_F(Beach, EveryPictureIsInThePack) {
    platform::recordLoads(true);
    enter(6, 39);
    int loads = 0;
    for (const platform::LoadRecord& load : platform::loadRecords()) {
        // Only the minigame's own pictures are counted. Each one must have loaded, and there must
        // be exactly 7.
        if (load.url.find("minigame") == std::string::npos) continue;
        ++loads;
        EXPECT_TRUE(load.ok) << load.url;
    }
    platform::recordLoads(false);
    EXPECT_EQ(loads, 7) << "background, help, four rings and the sea horse";
}

}  // namespace
