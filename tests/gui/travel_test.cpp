// Scene travel through way hotspots, and the hidden-object click test.
#include "core/game_wide.h"
#include "gui_fixture.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

// Scenes 7 and 9 are open and 8 closed, minigame 2 open and 3 closed; previousScene -1 and both
// black labels on make any change by a press visible.
class TravelTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        gameLogic->logicScene[7].sceneOpen = 1;
        gameLogic->logicScene[8].sceneOpen = 0;
        gameLogic->logicScene[9].sceneOpen = 1;
        gameLogic->logicMinigame[2].sceneOpen = 1;
        gameLogic->logicMinigame[3].sceneOpen = 0;
        gameLogic->previousScene = -1;
        scene.blackLabelActive = 1;
        gui.blackLabelActive = 1;
    }
};

TEST_F(TravelTest, WayToAnOpenSceneStartsABlackFade) {
    // Passing through a way records the scene left as previousScene (5 instead of -1), plays
    // steps, prints the line and clears both labels.
    addHotspot(100, 100, 200, 200, 2, 7);
    press(150, 150);
    EXPECT_EQ(fadeState, 1);
    EXPECT_EQ(fadeTargetId, 7);
    EXPECT_EQ(fadeTargetKind, 0);
    EXPECT_EQ(fadeColor, 0);
    EXPECT_EQ(gameLogic->previousScene, 5);
    EXPECT_TRUE(heard("steps.wav"));
    EXPECT_TRUE(printed("ar trebui sa incarc scena 7"));
    EXPECT_EQ(scene.blackLabelActive, 0);
    EXPECT_EQ(gui.blackLabelActive, 0);
    EXPECT_EQ(gui.flagCursorAnimation, 0);
}

TEST_F(TravelTest, WayToAClosedSceneIsRefused) {
    gameLogic->logicHotspot[3].isActive = 1;
    // Hotspot 3 is made active and given a remark; the closed target refuses travel and spends the
    // press, but the remark is still shown.
    addHotspot(100, 100, 200, 200, 2, 8, -1, 0, "The door is locked.", 3);
    scene.blackLabelActive = 0;
    press(150, 150);
    EXPECT_EQ(fadeState, 0);
    EXPECT_EQ(gameLogic->previousScene, -1);
    EXPECT_FALSE(heard("steps.wav"));
    EXPECT_FALSE(pressStillDown());
    EXPECT_TRUE(printed("e inchisa"));
    EXPECT_EQ(gui.flagCursorAnimation, 0) << "no spark on a refused way";
    EXPECT_EQ(scene.blackLabelActive, 1) << "the hotspot's remark still shows";
    EXPECT_EQ(scene.textToDisplay, "The door is locked.");
    EXPECT_EQ(gui.blackLabelActive, 1);
}

TEST_F(TravelTest, WayIntoAnOpenMinigame) {
    // A type 3 way names a minigame rather than a scene, so the fade targets id 2 with kind 1 and
    // plays no steps.
    addHotspot(100, 100, 200, 200, 3, -1, 2);
    press(150, 150);
    EXPECT_EQ(fadeState, 1);
    EXPECT_EQ(fadeTargetId, 2);
    EXPECT_EQ(fadeTargetKind, 1);
    EXPECT_EQ(gameLogic->previousScene, 5);
    EXPECT_EQ(scene.blackLabelActive, 0);
    EXPECT_FALSE(heard("steps.wav"));
}

TEST_F(TravelTest, WayIntoAClosedMinigameIsRefused) {
    addHotspot(100, 100, 200, 200, 3, -1, 3);
    press(150, 150);
    EXPECT_EQ(fadeState, 0);
    EXPECT_FALSE(pressStillDown());
    EXPECT_EQ(scene.blackLabelActive, 1);
}

TEST_F(TravelTest, OverlappingWaysTakeTheFirstValidTarget) {
    // The hotspots are tried in the order added: the way to closed scene 8 is skipped, and 9 wins
    // over the later 7.
    addHotspot(100, 100, 200, 200, 2, 8);  // closed
    addHotspot(100, 100, 200, 200, 2, 9);
    addHotspot(100, 100, 200, 200, 2, 7);
    press(150, 150);
    EXPECT_EQ(fadeTargetId, 9);
}

TEST_F(TravelTest, HotspotEdgesAreOutside) {
    addHotspot(100, 100, 200, 200, 2, 7);
    // The area spans x and y 100 to 300 with both ends outside; 101,299 is the first point tried
    // that lies inside.
    for (auto [x, y] : {std::pair{100, 150}, {300, 150}, {150, 100}, {150, 300}}) {
        press(x, y);
        EXPECT_EQ(fadeState, 0) << x << "," << y;
    }
    press(101, 299);
    EXPECT_EQ(fadeState, 1);
}

TEST_F(TravelTest, LeftNarrowScreenShiftsTheHotspots) {
    screenOffsetX = 128;
    addHotspot(100, 100, 200, 200, 2, 7);
    // Screen x is shifted right by the offset into layout x: 200 becomes 328, outside the area,
    // and 0 becomes 128, inside it.
    press(200, 150);  // layout x 328: outside
    EXPECT_EQ(fadeState, 0);
    press(0, 150);  // layout x 128
    EXPECT_EQ(fadeState, 1);
}

TEST_F(TravelTest, PressWithoutAHotspotPlacesTheSpark) {
    press(500, 300);
    EXPECT_EQ(gui.flagCursorAnimation, 1);
    // The spark is placed 32 left and 10 above the press: 500,300 gives 468,290.
    EXPECT_EQ(gui.cursorSparkAnimationPosX, 468);
    EXPECT_EQ(gui.cursorSparkAnimationPosY, 290);
    EXPECT_EQ(fadeState, 0);
}

TEST_F(TravelTest, RemarkHotspotCancelsTheSparkWithoutTravel) {
    // A type 1 hotspot only shows its remark: no travel, and no spark, since a hotspot took the
    // press.
    addHotspot(100, 100, 200, 200, 1, -1, -1, 0, "Old paintings.");
    scene.blackLabelActive = 0;
    press(150, 150);
    EXPECT_EQ(fadeState, 0);
    EXPECT_EQ(gui.flagCursorAnimation, 0);
    EXPECT_EQ(scene.textToDisplay, "Old paintings.");
}

class HiddenObjectPressTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        scene.sceneType = 2;
        // A 20 by 20 opaque picture at 400,300, so a press at 410,310 falls on its pixels and one
        // at 600,310 falls beside it.
        auto picture = platform::makeImage(20, 20, 1, std::vector<platform::Rgba>(400, {200, 10, 10, 255}),
                                           "test-object");
        THiddenObject object;
        object.objectName = "Teapot";
        object.objectPosX = 400;
        object.objectPosY = 300;
        object.Image = object.Pixmap = picture;
        object.imgWidth = object.imgHeight = 20;
        object.isHO = 1;
        scene.ho.push_back(object);
        scene.numberOfHO = 1;
    }
};

TEST_F(HiddenObjectPressTest, PressOnAListedObjectFindsIt) {
    press(410, 310);
    EXPECT_EQ(scene.ho[0].isFade, 1);
    EXPECT_FALSE(pressStillDown());
}

TEST_F(HiddenObjectPressTest, PressBesideItFindsNothingAndIsSpent) {
    press(600, 310);
    EXPECT_EQ(scene.ho[0].isFade, 0);
    EXPECT_FALSE(pressStillDown());
    EXPECT_EQ(gui.flagCursorAnimation, 1);
}

TEST_F(HiddenObjectPressTest, HudButtonKeepsThePressFromTheObjects) {
    // The object now lies under the journal button at 162,677; the HUD opens the journal and the
    // object is not found.
    scene.ho[0].objectPosX = 150;
    scene.ho[0].objectPosY = 660;
    press(162, 677);  // journal button over the object
    EXPECT_EQ(guiMode, 2);
    EXPECT_EQ(scene.ho[0].isFade, 0);
}

}  // namespace
}  // namespace guitest
