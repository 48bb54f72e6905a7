// The object-found box with its OK button, and the tutorial boxes leading into
// the opening and the time dialogues.
#include "core/game_wide.h"
#include "gui_fixture.h"
#include "menus/story.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

class ObjectFoundBoxTest : public GuiTest {
protected:
    // The previous scene is set to 12 so the OK tests can see where the fade leads. The box shows
    // object 3, and mode 4 is set directly.
    void SetUp() override {
        GuiTest::SetUp();
        gameLogic->previousScene = 12;
        gui.showMsgBox(3);
        guiMode = 4;
    }
};

// In a search scene (type 2), OK at (740, 400) closes the box, resets the message type and icon to
// -1, consumes the press, and fades to black back to scene 12.
TEST_F(ObjectFoundBoxTest, OkInAHiddenObjectSceneReturnsToThePreviousScene) {
    scene.sceneType = 2;
    press(740, 400);
    EXPECT_EQ(guiMode, 0);
    EXPECT_EQ(gui.flagMsgType, -1);
    EXPECT_EQ(gui.objectFoundIconId, -1);
    EXPECT_FALSE(pressStillDown());
    EXPECT_EQ(fadeState, 1);
    EXPECT_EQ(fadeTargetId, 12);
    EXPECT_EQ(fadeTargetKind, 0);
    EXPECT_EQ(fadeColor, 0);
}

// In scene types 0 and 3, OK only closes the box; no fade starts.
TEST_F(ObjectFoundBoxTest, OkInAdventureScenesOnlyCloses) {
    for (int sceneType : {0, 3}) {
        SCOPED_TRACE(sceneType);
        scene.sceneType = sceneType;
        gui.showMsgBox(3);
        guiMode = 4;
        press(740, 400);
        EXPECT_EQ(guiMode, 0);
        EXPECT_EQ(gui.flagMsgType, -1);
        EXPECT_EQ(fadeState, 0);
    }
}

// These points lie just outside the OK button on each side, or far from it. None of them closes
// the box, changes flagMsgType, consumes the press or starts a fade.
TEST_F(ObjectFoundBoxTest, OnlyTheOkButtonReacts) {
    scene.sceneType = 2;
    const std::pair<int, int> outside[] = {{705, 400}, {781, 400}, {740, 387}, {740, 420}, {600, 300}, {400, 700}};
    for (auto [x, y] : outside) {
        press(x, y);
        EXPECT_EQ(guiMode, 4) << x << "," << y;
        EXPECT_EQ(gui.flagMsgType, 0);
        EXPECT_TRUE(pressStillDown());
    }
    EXPECT_EQ(fadeState, 0);
}

// The box is drawn at the corner given in its file name, with object 3's picture at (606, 312) and
// its name at (616, 251).
TEST_F(ObjectFoundBoxTest, ShowsTheObjectAndItsName) {
    drawFrame();
    const auto box = picture("object_found_dialog_471_226.png");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x, 471);
    EXPECT_EQ(box->y, 226);
    const auto object = picture(inventoryPictureName(3));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->x, 606);
    EXPECT_EQ(object->y, 312);
    const auto name = text(gameLogic->InvetoryObject[3].name);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, 616);
    EXPECT_EQ(name->y, 251);
    EXPECT_TRUE(picture("inventoryBoard235_606.png")) << "the HUD stays under the box";
}

using TutorialTest = GuiTest;

// Tutorial boxes 0 to 6 run in mode 4, and a press anywhere moves to the next one and is consumed.
// After the seventh press, dialogue 0 opens in mode 7, and three presses take it through its lines
// back to mode 0.
TEST_F(TutorialTest, OpeningBoxesLeadIntoTheOpeningDialogue) {
    gui.showTutorial(0);
    EXPECT_EQ(guiMode, 4);
    for (int box = 0; box < 7; ++box) {
        EXPECT_EQ(gui.currentTutorial, box);
        EXPECT_EQ(guiMode, 4);
        press(10, 10);
        EXPECT_FALSE(pressStillDown());
    }
    EXPECT_EQ(guiMode, 7);
    EXPECT_EQ(story->currentDialogID, 0);
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(guiMode, 7) << line;
        press(10, 10);
    }
    EXPECT_EQ(guiMode, 0);
}

// Box 7 leads to dialogue 10 on any press.
TEST_F(TutorialTest, TimeBoxLeadsIntoTheTimeDialogue) {
    gui.showTutorial(7);
    press(600, 500);
    EXPECT_EQ(guiMode, 7);
    EXPECT_EQ(story->currentDialogID, 10);
}

TEST_F(TutorialTest, EachBoxIsDrawnAtItsPlace) {
    struct Box {
        const char* picture;
        int x, y;
    };
    // For every box whose file name carries a position, the drawn x is 128 more than the name's
    // first number and y equals the second; for example, menu_53_593 is drawn at (181, 593).
    const Box boxes[] = {{"tutorial/menu_53_593.png", 181, 593},  {"tutorial/journal_24_483.png", 152, 483},
                         {"tutorial/map_95_477.png", 223, 477},   {"tutorial/inventory_486_485.png", 614, 485},
                         {"tutorial/items.png", 730, 430},        {"tutorial/hint_420_459.png", 548, 459},
                         {"tutorial/skip_524_459.png", 652, 459}, {"tutorial/time_524_459.png", 652, 459}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        gui.showTutorial(i);
        drawFrame();
        const auto call = picture(boxes[i].picture);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->x, boxes[i].x);
        EXPECT_EQ(call->y, boxes[i].y);
        int boxesDrawn = 0;
        // Exactly one tutorial picture is drawn per frame.
        for (const auto& drawn : backend->lastFrame()) boxesDrawn += drawn.name.find("/tutorial/") != std::string::npos;
        EXPECT_EQ(boxesDrawn, 1);
    }
}

}  // namespace
}  // namespace guitest
