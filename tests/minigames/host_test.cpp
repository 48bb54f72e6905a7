// The minigame host: the table by number, the skip path, and what the interface
// does while a puzzle is shown.
#include <algorithm>
#include <string>

#include "minigames/minigame_fixture.h"
#include "minigames/minigame_table.h"
#include "progress/minigame_completion.h"

namespace {

TEST(MinigameTable, NumberFourIsNeverAPuzzle) {
    EXPECT_EQ(minigameRow(4), nullptr);
    for (const MinigameRow& row : minigameTable()) {
        EXPECT_NE(row.number, 4);
        EXPECT_EQ(minigameRow(row.number), &row);
    }
    // The objects placed first: none, Strange Writings, Metal Ring, Metalic Piece.
    const int placed[4] = {-1, 9, 8, 46};
    for (int n = 0; n < 4; ++n) {
        ASSERT_NE(minigameRow(n), nullptr) << n;
        EXPECT_EQ(minigameRow(n)->placedObject, placed[n]) << n;
    }
}

class MinigameHost : public MinigameTest {};

// A fade to 4 (or to any number without a puzzle) ends in the scene it began in.
TEST_F(MinigameHost, NumberFourIsNeverDispatched) {
    EXPECT_EQ(gameApp->minigame(4), nullptr);
    gameLogic->logicMinigame[4].sceneOpen = 1;
    platform::captureConsole(true);
    gameLogic->previousScene = 0;
    fadeTargetId = 4;
    fadeTargetKind = 1;
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
    game.frames(1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 0);
    const auto& console = platform::capturedConsole();
    EXPECT_NE(std::find(console.begin(), console.end(), "There is no puzzle 4 to go to"), console.end());
    platform::captureConsole(false);
}

TEST_F(MinigameHost, TheFullCrystalSkipsAPuzzleWithItsCompletionEffects) {
    enter(2, 0);
    hold(8);
    game.click(640, 329);
    TGui& gui = *gameApp->myGui;
    const int cx = gui.rectCrystal.X + gui.rectCrystal.Width / 2 - screenOffsetX;
    const int cy = gui.rectCrystal.Y + gui.rectCrystal.Height / 2;

    game.click(cx, cy);  // an empty crystal only sounds wrong
    EXPECT_EQ(gameLogic->logicMinigame[2].sceneOpen, 1);

    gui.animYellowCrystalFillCurrentFrame = 5;
    game.click(cx, cy);
    EXPECT_EQ(gameLogic->logicMinigame[2].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicFlag[3], 1);
    EXPECT_EQ(gameLogic->logicScene[3].sceneOpen, 1);
    EXPECT_EQ(gameLogic->logicHint[3].status, 1);
    EXPECT_EQ(minigameToUnload, 2);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneID, 0);
}

TEST_F(MinigameHost, CompleteMinigameIsTheSkipPathForAnyPuzzle) {
    enter(3, 24);
    gameApp->completeMinigame(3);
    EXPECT_EQ(gameLogic->logicMinigame[3].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicObject[28].isAlive, 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneID, 24);
}

TEST_F(MinigameHost, EscapeOpensTheMenuAndTheBarGivesObjects) {
    enter(0, 1);
    game.backend->pressKey(platform::KEY_ESCAPE);
    game.frames(1);
    game.backend->releaseKey(platform::KEY_ESCAPE);
    EXPECT_EQ(guiMode, 6);
    guiMode = 0;

    gameLogic->InvetoryObject[15].taken = 1;
    game.frames(1);
    TGui& gui = *gameApp->myGui;
    const int slot = gameLogic->InvetoryObject[15].inventorySlot - gui.inventoryStart;
    ASSERT_TRUE(slot >= 0 && slot < TGui::numberOfSlots);
    const TVector2 at = gui.posSlot[static_cast<size_t>(slot)];
    game.click(at.X + TGui::slotSize / 2 - screenOffsetX, at.Y + TGui::slotSize / 2);
    EXPECT_EQ(objectInHand, 15);
}

// The label a puzzle without its object answers with goes with the press that
// leaves through the back plate (also where the plate reaches above y 608, where
// a press elsewhere shows the label): it must not follow the player into the scene.
TEST_F(MinigameHost, ThePressThatLeavesHidesTheMissingItemLabel) {
    const std::string missing = "I should find the missing item first.";
    const auto labelDrawn = [&] {
        const auto& frame = game.backend->lastFrame();
        return std::any_of(frame.begin(), frame.end(), [&](const platform::DrawCall& call) {
            return call.kind == platform::DrawCall::Kind::Text && call.name == missing;
        });
    };
    TGui& gui = *gameApp->myGui;
    for (const int number : {1, 2, 3, 6, 7, 10, 11, 13}) {
        for (const int backY : {620, 600}) {
            SCOPED_TRACE("puzzle " + std::to_string(number) + ", back plate at y " + std::to_string(backY));
            enter(number, 0);
            ASSERT_EQ(gameLogic->logicMinigame[static_cast<size_t>(number)].sceneMayBePlayed, 0);
            game.click(640, 300);
            ASSERT_EQ(gui.blackLabelActive, 1);
            ASSERT_EQ(gui.textToDisplay, missing);
            ASSERT_TRUE(labelDrawn());

            game.click(640, backY);
            EXPECT_EQ(gui.blackLabelActive, 0);
            EXPECT_FALSE(labelDrawn());
            game.settleFade();
            ASSERT_EQ(gameLogic->currentSceneType, 0) << "the press left the puzzle";
            game.frames(1);
            EXPECT_FALSE(labelDrawn()) << "the label followed the player into the scene";
        }
    }
}

}  // namespace

namespace {

// Every picture and sound a built puzzle loads on entry is in the data pack.
TEST_F(MinigameHost, EveryPuzzleFindsItsPictures) {
    for (int n = 0; n < 4; ++n) {
        gameLogic->logicMinigame[static_cast<size_t>(n)].sceneOpen = 1;
        platform::recordLoads(true);
        enter(n, 0);
        int loads = 0;
        for (const platform::LoadRecord& load : platform::loadRecords()) {
            if (load.url.find("minigame") == std::string::npos && load.url.find("navdown") == std::string::npos &&
                load.url.find("clickOnCircle") == std::string::npos)
                continue;
            ++loads;
            EXPECT_TRUE(load.ok) << "puzzle " << n << ": " << load.url;
        }
        platform::recordLoads(false);
        EXPECT_GT(loads, 3) << "puzzle " << n;
        EXPECT_NE(puzzle(n).imageBackground, nullptr);
        EXPECT_NE(puzzle(n).imageHelp, nullptr);
        leave();
    }
}

}  // namespace
