// The frame loop over a real game on the generated data pack: nothing but the fade
// runs while it is on, the last dialogue line ends the game on the outro, and
// leaving the outro, starting another game and loading one leave nothing of the
// previous game or screen behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_sounds.h"
#include "core/profile.h"
#include "game/save_on_arrival.h"
#include "gui/gui.h"
#include "menus/menu.h"
#include "menus/story.h"
#include "platform/files.h"
#include "platform/font.h"
#include "scenes/scene.h"
#include "support/game_driver.h"

namespace {

class GameFlowTest : public testing::Test {
protected:
    // From the logos through the menu and the intro into play.
    void startNewGame() {
        ASSERT_TRUE(game.start());
        game.startNewGameThroughMenu();
        ASSERT_EQ(gameState, 3);
        for (int i = 0; i < 17; ++i) game.click(640, 300);
        ASSERT_EQ(gameState, 2);
        guiMode = 0;  // past the tutorial boxes
    }

    // Play, normal, start. The game saved on arrival in its scenes: without its
    // save the profile starts afresh, as a new profile would.
    void clickNewGame() {
        finishBackgroundSave();
        platform::deleteFile(saveFilePath(currentProfile->playerName));
        game.menuPress(300, 400);
        game.menuPress(600, 320);
        game.menuPress(640, 575);
    }

    GameDriver game;
};

TEST_F(GameFlowTest, NothingButTheFadeRunsWhileItIsOn) {
    startNewGame();
    ASSERT_EQ(fadeState, 0);
    // Everything below would act on the next playing frame: the end-of-game test,
    // a dialogue press, and a silence whose last tick is due.
    fadeTargetId = 1;
    fadeTargetKind = 0;
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
    story->currentDialogID = 0;
    guiMode = 7;
    gameSounds->musicPlaying = 0;
    gameSounds->timeSinceMusicStopped = 59;
    gameSounds->timeLastCheck = 0;
    const platform::ChannelPtr menuTrack = gameSounds->channelMusic;

    int fadeFrames = 0;
    while (fadeState != 0 && fadeFrames < 200) {
        game.backend->setMouseButton(1, true);
        game.frames(1);
        ++fadeFrames;
        if (fadeState == 0) break;  // the frame that ends the fade plays on
        ASSERT_EQ(story->currentDialogID, 0) << "a press advanced the dialogue during the fade";
        ASSERT_EQ(gameSounds->timeSinceMusicStopped, 59) << "silence counted during the fade";
        ASSERT_EQ(gameSounds->channelMusic, menuTrack) << "a track started during the fade";
    }
    game.backend->setMouseButton(1, false);
    EXPECT_EQ(fadeFrames, 82) << "41 updates out, 41 in";
    EXPECT_EQ(gameLogic->currentSceneID, 1);
    EXPECT_EQ(story->currentDialogID, 1) << "the press is read once the fade is over";
    EXPECT_EQ(gameSounds->timeSinceMusicStopped, 60) << "and the last tick of silence is counted";
    EXPECT_NE(gameSounds->channelMusic, menuTrack);
    EXPECT_EQ(gameSounds->musicPlaying, 1);
}

TEST_F(GameFlowTest, NoOutroDuringAFade) {
    startNewGame();
    fadeTargetId = 1;
    fadeTargetKind = 0;
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
    story->currentDialogID = TStory::lastDialogID;
    int fadeFrames = 0;
    for (; fadeFrames < 200; ++fadeFrames) {
        game.frames(1);
        if (fadeState == 0) break;  // the frame that ends the fade plays on
        ASSERT_EQ(gameState, 2);
        ASSERT_EQ(gameLogic->gameFinished, 0);
    }
    EXPECT_EQ(fadeFrames, 81);
    EXPECT_EQ(gameState, 4) << "the first playing frame after the fade ends the game";
}

TEST_F(GameFlowTest, TheLineAfterTheFinalConversationEndsTheGame) {
    startNewGame();
    story->currentDialogID = TStory::lastDialogID - 1;
    game.frames(5);
    ASSERT_EQ(gameState, 2) << "the last line itself is still read in play";
    ASSERT_EQ(gameLogic->gameFinished, 0);
    EXPECT_FALSE(story->imageOutro);

    story->currentDialogID = TStory::lastDialogID;
    game.frames(1);
    EXPECT_EQ(gameState, 4);
    EXPECT_EQ(gameLogic->gameFinished, 1);
    ASSERT_TRUE(story->imageOutro);
    game.backend->cls();
    gameApp->drawGame(0);
    const auto& drawn = game.backend->currentFrame();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().name, "zip::graphics.zip//graphics/gui/outro.jpg");
    EXPECT_EQ(drawn.front().x, 0);
}

// The press that leaves the outro is used up there: it does not also press the
// menu button that happens to lie under the cursor.
TEST_F(GameFlowTest, ThePressThatLeavesTheOutroStaysThere) {
    startNewGame();
    story->currentDialogID = TStory::lastDialogID;
    game.frames(1);
    ASSERT_EQ(gameState, 4);
    ASSERT_FALSE(game.backend->pointerVisible());

    clickNewGame();
    EXPECT_EQ(gameState, 1);
    EXPECT_TRUE(game.backend->pointerVisible());
    game.frames(10);
    EXPECT_EQ(gameState, 1) << "no new game was started by the same press";

    clickNewGame();
    EXPECT_EQ(gameState, 3) << "a second press starts one";
}

// A second game opens in the first scene, and its record says so: hints and
// saves read the record.
TEST_F(GameFlowTest, AnotherNewGameStartsInTheFirstSceneOnRecordToo) {
    startNewGame();
    game.goToScene(41);
    ASSERT_EQ(gameLogic->currentSceneID, 41);
    ASSERT_EQ(gameLogic->mapLocation, 1);

    // Back in the menu, as the in-game menu's return leaves it.
    gameState = 1;
    menuState = 0;
    clickNewGame();
    ASSERT_EQ(gameState, 3);
    EXPECT_EQ(gameApp->myScene->sceneID, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 0);
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->mapLocation, 0);
}

TEST_F(GameFlowTest, ALoadedGameWritesWithTheSceneFont) {
    startNewGame();
    game.goToScene(1);
    // Saved and back in the menu, as the in-game menu's "yes" leaves it.
    ASSERT_TRUE(Globals::GetInstance()->saveGame());
    gameState = 1;
    menuState = 0;
    game.frames(2);

    gameApp->myMenu->menuResponse = 2;  // continue the saved game
    game.frames(1);
    ASSERT_EQ(gameState, 2);
    ASSERT_EQ(gameLogic->currentSceneID, 1);
    game.frames(3);
    ASSERT_TRUE(gameApp->myScene->font);
    EXPECT_EQ(platform::currentImageFont(), gameApp->myScene->font);
    EXPECT_EQ(platform::currentImageFont()->size, 24);
}

TEST_F(GameFlowTest, TheIntroWritesWithItsOwnFontAndPlayWithTheScenes) {
    ASSERT_TRUE(game.start());
    game.startNewGameThroughMenu();
    ASSERT_EQ(gameState, 3);
    EXPECT_EQ(platform::currentImageFont(), story->fontIntro);
    for (int i = 0; i < 17; ++i) game.click(640, 300);
    ASSERT_EQ(gameState, 2);
    EXPECT_EQ(platform::currentImageFont(), gameApp->myScene->font);
    // Over, the intro holds nothing more; the next new game has it whole again.
    EXPECT_TRUE(std::all_of(story->frame.begin(), story->frame.end(), [](const auto& p) { return !p; }));
    EXPECT_FALSE(story->imageStoryBk1 || story->imageStoryBk2 || story->storyBoard || story->fontIntro);
    story->initIntro();
    EXPECT_TRUE(std::all_of(story->frame.begin(), story->frame.end(), [](const auto& p) { return p != nullptr; }));
    EXPECT_TRUE(story->imageStoryBk1 && story->imageStoryBk2 && story->storyBoard && story->fontIntro);
}

}  // namespace
