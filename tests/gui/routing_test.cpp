// Which handler gets a press: an open overlay before play, the HUD before the
// scene, a slot press ending the frame's input, Escape and the close request.
#include "core/game_wide.h"
#include "gui_fixture.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

// Every test here starts with a way hotspot to open scene 7 over the whole screen, so any press
// that falls through to scene travel sets fadeState to 1; fadeState 0 therefore shows that the
// scene never saw the press.
class RoutingTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        gameLogic->logicScene[7].sceneOpen = 1;
        // A way to an open scene under the whole screen: a press that reaches
        // scene travel starts a fade.
        addHotspot(0, 0, 1280, 768, 2, 7);
    }
};

TEST_F(RoutingTest, OpenOverlayTakesThePressBeforePlay) {
    take({0});
    // These modes are the map (1), the journal (2), the menu (6) and the two close questions (8
    // and 9), as the tests below show; under each of them the slot press must select nothing and
    // place no spark.
    for (int mode : {1, 2, 6, 8, 9}) {
        SCOPED_TRACE(mode);
        guiMode = mode;
        press(400, 700);  // slot 0
        EXPECT_EQ(objectInHand, -1);
        EXPECT_EQ(fadeState, 0);
        EXPECT_EQ(gui.flagCursorAnimation, 0);
    }
}

TEST_F(RoutingTest, DialoguePressReadsTheNextLineOnly) {
    story->showDialog(0);
    press(400, 700);
    EXPECT_EQ(story->currentDialogID, 1);
    EXPECT_EQ(guiMode, 7);
    EXPECT_FALSE(pressStillDown());
    EXPECT_EQ(fadeState, 0);
}

// flushes says whether the button spends the press: the journal does, while the map and the menu
// leave it down for the reason given above the held-press test.
struct HudCase {
    const char* name;
    int x, y;
    int mode;
    const char* sound;
    bool flushes;
};

// Deriving from RoutingTest keeps the full-screen way hotspot under each button, so a press that
// leaked past the HUD would show up as a fade.
class HudRoutingTest : public RoutingTest, public testing::WithParamInterface<HudCase> {};

TEST_P(HudRoutingTest, HudButtonWinsOverTheSceneUnderIt) {
    const HudCase& c = GetParam();
    press(c.x, c.y);
    EXPECT_EQ(guiMode, c.mode);
    EXPECT_TRUE(heard(c.sound));
    EXPECT_EQ(pressStillDown(), !c.flushes);
    EXPECT_EQ(fadeState, 0) << "the scene under the button must not see the press";
    EXPECT_EQ(gui.flagCursorAnimation, 0);
}

// The last argument turns each case's name into the test suffix, for example
// Buttons/HudRoutingTest.HudButtonWinsOverTheSceneUnderIt/Map.
INSTANTIATE_TEST_SUITE_P(Buttons, HudRoutingTest,
                         testing::Values(HudCase{"Map", 247, 662, 1, "openmap.wav", false},
                                         HudCase{"Journal", 162, 677, 2, "openjournal.wav", true},
                                         HudCase{"Menu", 210, 747, 6, "click.wav", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The compass and the menu label leave their press alive: the overlay they open
// must not take that same press, still held in the next frames, as its own.
TEST_F(RoutingTest, OverlayOpenedByAHeldPressStaysOpen) {
    const std::tuple<int, int, int> buttons[] = {{247, 662, 1}, {210, 747, 6}};
    for (const auto& [x, y, mode] : buttons) {
        SCOPED_TRACE(mode);
        guiMode = 0;
        press(x, y);
        ASSERT_EQ(guiMode, mode);
        // Five more presses at the same point stand for the button still held in later frames; if
        // the overlay read them as fresh presses it could close again.
        for (int frame = 0; frame < 5; ++frame) press(x, y);
        EXPECT_EQ(guiMode, mode);
    }
}

TEST_F(RoutingTest, HudButtonEdgesAreOutside) {
    // The map button answers at 247,662, but x 210 lies on its edge and counts as outside, so the
    // press reaches the scene hotspot and starts a fade.
    press(210, 662);  // left edge of the map button
    EXPECT_EQ(guiMode, 0);
    EXPECT_EQ(fadeState, 1) << "the press fell through to the scene";
}

TEST_F(RoutingTest, OpeningTheJournalCountsThePages) {
    // Two pages are marked taken, with page numbers 0 and 1; opening the journal must count 2
    // collected and set the current page to 1.
    gameLogic->logicJournal[0].taken = 1;
    gameLogic->logicJournal[0].pageNumber = 0;
    gameLogic->logicJournal[4].taken = 1;
    gameLogic->logicJournal[4].pageNumber = 1;
    press(162, 677);
    EXPECT_EQ(gameLogic->journalPageCollected, 2);
    EXPECT_EQ(gameLogic->journalPageCurrent, 1);
}

TEST_F(RoutingTest, SlotPressEndsInputForTheFrame) {
    // With object 2 the only one taken it fills slot 0, which is why the press at 400,700 puts
    // object 2 in the hand.
    take({2});
    press(400, 700);
    EXPECT_EQ(objectInHand, 2);
    EXPECT_TRUE(heard("inventory.wav"));
    EXPECT_TRUE(printed("ai selectat obiectul " + gameLogic->InvetoryObject[2].name));
    EXPECT_FALSE(pressStillDown());
    EXPECT_EQ(fadeState, 0);
    EXPECT_EQ(gui.flagCursorAnimation, 0);
}

TEST_F(RoutingTest, EmptySlotPressAlsoEndsInput) {
    press(870, 700);  // slot 5, nothing in it
    EXPECT_EQ(objectInHand, -1);
    EXPECT_FALSE(heard("inventory.wav"));
    EXPECT_FALSE(pressStillDown());
    EXPECT_EQ(fadeState, 0);
}

TEST_F(RoutingTest, ArrowPressGoesOnToSceneTravel) {
    take({0, 1});
    // y 758 still lies inside the arrow; the arrow scrolls the bar by one and leaves the press
    // alive, so the way to scene 7 beneath it fires too.
    press(960, 758);  // right arrow, bottom edge
    EXPECT_EQ(gui.inventoryStart, 1);
    EXPECT_EQ(fadeState, 1);
    EXPECT_EQ(fadeTargetId, 7);
}

TEST_F(RoutingTest, HiddenObjectScenesHaveNoBar) {
    // A hidden-object scene draws no bar: the slot press selects nothing and falls to the spark
    // instead.
    scene.sceneType = 2;
    scene.sceneHotspot.clear();
    take({2});
    press(400, 700);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gui.flagCursorAnimation, 1);
}

TEST_F(RoutingTest, EscapeOpensTheMenuAndSkipsThePress) {
    backend->pressKey(platform::KEY_ESCAPE);
    press(400, 300);
    EXPECT_EQ(guiMode, 6);
    EXPECT_TRUE(heard("click.wav"));
    EXPECT_FALSE(platform::keyDown(platform::KEY_ESCAPE));
    EXPECT_EQ(fadeState, 0);
}

// Only a hover is needed, since Escape is read without a press; the menu takes the place of
// tutorial box 2.
TEST_F(RoutingTest, EscapeReplacesATutorialBox) {
    gui.showTutorial(2);
    backend->pressKey(platform::KEY_ESCAPE);
    hover(10, 10);
    EXPECT_EQ(guiMode, 6);
}

TEST_F(RoutingTest, EscapeDuringAFadeOnlyClearsTheKeys) {
    // fadeState 2 is the fade-in; Escape is still cleared, but no menu opens and no click sounds.
    fadeState = 2;
    backend->pressKey(platform::KEY_ESCAPE);
    hover(400, 300);
    EXPECT_EQ(guiMode, 0);
    EXPECT_FALSE(heard("click.wav"));
    EXPECT_FALSE(platform::keyDown(platform::KEY_ESCAPE));
}

TEST_F(RoutingTest, PressesAreIgnoredWhileTheScreenFadesOut) {
    // While fading out (state 1) the journal button ignores the press and leaves it down.
    fadeState = 1;
    press(162, 677);
    EXPECT_EQ(guiMode, 0);
    EXPECT_TRUE(pressStillDown());
}

TEST_F(RoutingTest, OpenHintPictureOnlyCloses) {
    // An open hint picture takes any press, even one on a HUD button, closes itself and spends the
    // press.
    gui.isHintSpoofPlaying = 1;
    press(162, 677);  // even on the journal button
    EXPECT_EQ(gui.isHintSpoofPlaying, 0);
    EXPECT_EQ(guiMode, 0);
    EXPECT_FALSE(pressStillDown());
    EXPECT_EQ(fadeState, 0);
}

TEST_F(RoutingTest, CloseRequestAsksTheQuestionForTheSceneType) {
    // Scene types 0 and 3 raise question 8 and type 2 raises question 9; the second hover checks
    // that a single close request does not raise the question again.
    const std::pair<int, int> cases[] = {{0, 8}, {3, 8}, {2, 9}};
    for (const auto& [sceneType, mode] : cases) {
        SCOPED_TRACE(sceneType);
        guiMode = 0;
        gameLogic->currentSceneType = sceneType;
        backend->requestClose();
        hover(400, 300);
        EXPECT_EQ(guiMode, mode);
        hover(400, 300);
        EXPECT_EQ(guiMode, mode) << "the request is read once";
    }
}

}  // namespace
}  // namespace guitest
