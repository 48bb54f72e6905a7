// The yellow skip crystal of puzzles: it charges from empty on each entry, and
// when full a press completes the puzzle through the same path as solving it,
// once; a puzzle still missing its object answers with a remark instead.
#include "core/game_wide.h"
#include "gui_fixture.h"
#include "menus/story.h"
#include "minigames/minigame_finish.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

// Point of the skip crystal on screen, used for every press on it in these tests.
constexpr int crystalX = 1078, crystalY = 683;

// Everything the completion of a puzzle can change in the progress record.
struct Progress {
    // Each vector is a flat copy of one table, so the solved run and the skipped run can be
    // compared with one == over every entry.
    std::vector<int> taken, flags, scenes, minigames, questObjects, hotspots, hints, objectives;
    bool operator==(const Progress&) const = default;
};

// Copies only the status field of each entry, in table order; the defaulted == then holds only if
// each field matches at each index.
Progress progressOf(const TGameLogic& g) {
    Progress p;
    for (const auto& o : g.InvetoryObject) p.taken.push_back(o.taken);
    p.flags = g.logicFlag;
    for (const auto& s : g.logicScene) p.scenes.push_back(s.sceneOpen);
    for (const auto& m : g.logicMinigame) p.minigames.push_back(m.sceneOpen);
    for (const auto& o : g.logicObject) p.questObjects.push_back(o.isAlive);
    for (const auto& h : g.logicHotspot) p.hotspots.push_back(h.isActive);
    for (const auto& h : g.logicHint) p.hints.push_back(h.status);
    for (const auto& o : g.logicObjective) p.objectives.push_back(o.isActive);
    return p;
}

class SkipTest : public GuiTest {
protected:
    // The player has entered puzzle `number` from scene `from`; the crystal is empty.
    void enterPuzzle(int number, int from, bool mayBePlayed = true) {
        // Sets the scene the player came from, marks the current scene as a puzzle (type 1) and
        // opens the puzzle, then empties the crystal.
        gameLogic->previousScene = from;
        gameLogic->currentSceneID = number;
        gameLogic->currentSceneType = 1;
        gameLogic->logicMinigame[static_cast<size_t>(number)].sceneOpen = 1;
        gameLogic->logicMinigame[static_cast<size_t>(number)].sceneMayBePlayed = mayBePlayed ? 1 : 0;
        scene.sceneType = 1;
        // Called last so the crystal starts empty and its fill clock starts from the current time,
        // which the fifty-second test sets beforehand.
        gui.resetCrystal(1);
    }
    // Calls the puzzle input handler directly with the button down, so the press is judged by the
    // puzzle panel and the HUD.
    void pressInPuzzle(int x, int y) {
        backend->setMouse(x, y);
        backend->setMouseButton(1, true);
        gui.checkInputMinigame();
    }
    // Charges the skip crystal through play time.
    void chargeFully() {
        // Five steps of 10001 ms each pass one frame threshold apiece; 3000 → 13000 leaves frame 0
        // and 13001 gives frame 1, so five steps reach frame 5, full.
        float t = static_cast<float>(platform::millisecs());
        for (int step = 0; step < 5; ++step) {
            t += 10001;
            gui.update(t, 0, 0);
        }
    }
};

TEST_F(SkipTest, EnteringEmptiesTheCrystalAndItChargesInFiftySeconds) {
    gui.animYellowCrystalFillCurrentFrame = 5;
    gui.isSkipButtonPressed = 1;
    backend->setTime(3000);
    enterPuzzle(2, 0);
    EXPECT_EQ(gui.animYellowCrystalFillCurrentFrame, 0);
    EXPECT_EQ(gui.isSkipButtonPressed, 0);
    gui.update(13000, 0, 0);
    EXPECT_EQ(gui.animYellowCrystalFillCurrentFrame, 0);
    gui.update(13001, 0, 0);
    EXPECT_EQ(gui.animYellowCrystalFillCurrentFrame, 1);

    drawFrame();
    EXPECT_TRUE(picture("yellowfill.png"));
    EXPECT_TRUE(picture("skip_1057_735.png"));
    EXPECT_EQ(picture("minigame.png")->x, 1118);
}

// Frames 0 to 4 are all short of full: each press sounds wrong, sets no skip flag, and completion
// returns false without a fade.
TEST_F(SkipTest, PressBeforeFullOnlySoundsWrong) {
    backend->setTime(0);
    enterPuzzle(2, 0);
    for (int frame = 0; frame <= 4; ++frame) {
        gui.animYellowCrystalFillCurrentFrame = frame;
        pressInPuzzle(crystalX, crystalY);
        EXPECT_EQ(gui.isSkipButtonPressed, 0);
    }
    EXPECT_TRUE(heard("wrong.wav"));
    EXPECT_FALSE(completeMinigameWhenDone(gui, 2, 0));
    EXPECT_EQ(fadeState, 0);
}

TEST_F(SkipTest, FullCrystalCompletesThePuzzleAsSolvingDoesOnce) {
    for (int number : {0, 2, 3, 5, 7, 9, 10, 11, 12, 13}) {
        SCOPED_TRACE(number);
        // Solved by the player.
        gameLogic->createNewGame();
        story->createNewStory();
        fadeState = 0;
        guiMode = 0;
        enterPuzzle(number, 19);
        ASSERT_TRUE(completeMinigameWhenDone(gui, number, 1));
        const Progress solved = progressOf(*gameLogic);
        const int solvedTarget = fadeTargetId, solvedMode = guiMode, solvedDialogue = story->currentDialogID;

        // Skipped with the full crystal.
        gameLogic->createNewGame();
        story->createNewStory();
        fadeState = 0;
        guiMode = 0;
        // Cleared first so that the later expectation proves the skip itself asked for this puzzle
        // to be unloaded.
        minigameToUnload = -1;
        enterPuzzle(number, 19);
        chargeFully();
        pressInPuzzle(crystalX, crystalY);
        ASSERT_EQ(gui.isSkipButtonPressed, 1);
        ASSERT_TRUE(completeMinigameWhenDone(gui, number, 0));
        EXPECT_EQ(progressOf(*gameLogic), solved);
        EXPECT_EQ(gameLogic->logicMinigame[static_cast<size_t>(number)].sceneOpen, 0);
        EXPECT_EQ(fadeTargetId, solvedTarget);
        EXPECT_EQ(guiMode, solvedMode);
        EXPECT_EQ(story->currentDialogID, solvedDialogue);
        // The skip leaves by a black fade (colour 0) to a scene (kind 0), the same target and mode
        // the solved run reached.
        EXPECT_EQ(fadeState, 1);
        EXPECT_EQ(fadeColor, 0);
        EXPECT_EQ(fadeTargetKind, 0);
        EXPECT_EQ(minigameToUnload, number);

        // Once: not again while the fade runs, nor after it.
        const Progress once = progressOf(*gameLogic);
        // A second call returns false while the fade runs, and again once fadeState is 0 even when
        // it is called as solved, leaving progress unchanged.
        EXPECT_FALSE(completeMinigameWhenDone(gui, number, 0));
        fadeState = 0;
        EXPECT_FALSE(completeMinigameWhenDone(gui, number, 1));
        EXPECT_EQ(progressOf(*gameLogic), once);
    }
    EXPECT_TRUE(heard("win.wav"));
}

TEST_F(SkipTest, WhereTheSkipLeadsAndWhatItHandsOut) {
    // Puzzle 12, entered from scene 81, leads on to 83; puzzle 9, entered from 70, returns there
    // and opens the found box (mode 4) for object 62.
    enterPuzzle(12, 81);
    gui.isSkipButtonPressed = 1;
    ASSERT_TRUE(completeMinigameWhenDone(gui, 12, 0));
    EXPECT_EQ(fadeTargetId, 83) << "the cave's puzzle leads on to scene 83";

    fadeState = 0;
    enterPuzzle(9, 70);
    gui.isSkipButtonPressed = 1;
    ASSERT_TRUE(completeMinigameWhenDone(gui, 9, 0));
    EXPECT_EQ(fadeTargetId, 70);
    EXPECT_EQ(guiMode, 4);
    EXPECT_EQ(gui.objectFoundIconId, 62) << "the Ring Handle";
    EXPECT_EQ(gameLogic->InvetoryObject[62].taken, 1);
}

TEST_F(SkipTest, PuzzleMissingItsObjectAsksForItFirst) {
    // With sceneMayBePlayed 0, even a full yellow crystal only shows the remark; the panel then
    // draws the blue crystal and hides the yellow one and the panel picture.
    enterPuzzle(2, 0, false);
    gui.animYellowCrystalFillCurrentFrame = 5;
    gui.animBlueCrystalFillCurrentFrame = 2;
    pressInPuzzle(crystalX, crystalY);
    EXPECT_EQ(gui.isSkipButtonPressed, 0);
    EXPECT_EQ(gui.blackLabelActive, 1);
    EXPECT_EQ(gui.textToDisplay, "I should find the missing item first.");

    drawFrame();
    EXPECT_TRUE(picture("bluefill.png")) << "the blue crystal shows until the puzzle may be played";
    EXPECT_FALSE(picture("yellowfill.png"));
    EXPECT_FALSE(picture("minigame.png"));
}

TEST_F(SkipTest, HudWorksInPuzzles) {
    enterPuzzle(2, 0);
    pressInPuzzle(247, 662);
    EXPECT_EQ(guiMode, 1);
    // Travel from the map leaves the puzzle for the scene itself.
    gameLogic->logicScene[3].sceneOpen = 1;
    // With scene 3 open, the press at this point on the map travels to scene 3 itself (kind 0),
    // not back into a puzzle.
    pressInPuzzle(714 + 16, 482 + 16);
    EXPECT_EQ(fadeTargetId, 3);
    EXPECT_EQ(fadeTargetKind, 0);
}

TEST_F(SkipTest, PanelKeepsToTheRightEdgeOnTheNarrowScreen) {
    // With the 128 offset the panel picture moves from 1118 to 862, 256 to the left, while the
    // yellow fill moves by the offset alone.
    screenOffsetX = 128;
    enterPuzzle(2, 0);
    drawFrame();
    EXPECT_EQ(picture("minigame.png")->x, 862);
    EXPECT_EQ(picture("yellowfill.png")->x, 1058 - 128);
}

TEST_F(SkipTest, EscapeOpensTheMenuExceptDuringAFade) {
    // During the fade-in (state 2) Escape opens nothing; once the fade ends, the same key opens
    // the menu with a click.
    enterPuzzle(2, 0);
    fadeState = 2;
    backend->pressKey(platform::KEY_ESCAPE);
    gui.checkInputMinigame();
    EXPECT_EQ(guiMode, 0);
    fadeState = 0;
    backend->pressKey(platform::KEY_ESCAPE);
    gui.checkInputMinigame();
    EXPECT_EQ(guiMode, 6);
    EXPECT_TRUE(heard("click.wav"));
    // Main menu from a puzzle asks the question that saves the scene it came from.
    pressInPuzzle(640, 450);
    EXPECT_EQ(guiMode, 9);
}

}  // namespace
}  // namespace guitest
