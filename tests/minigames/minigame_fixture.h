#pragma once
// A new game on the generated data pack, past the intro, with a way into any
// puzzle as the game takes it: a black fade of minigame kind from a scene.

#include <gtest/gtest.h>

#include "gui/gui.h"
#include "menus/menu.h"
#include "minigames/minigame.h"
#include "support/game_driver.h"

class MinigameTest : public testing::Test {
protected:
    void SetUp() override {
        game.playInTheFirstScene();
    }

    // Enters puzzle `number` from scene `from` and waits until it is shown.
    void enter(int number, int from) {
        // The way into a puzzle opens only once the world allows it: open it as that would.
        gameLogic->logicMinigame[static_cast<size_t>(number)].sceneOpen = 1;
        gameLogic->previousScene = from;
        fadeTargetId = number;
        fadeTargetKind = 1;
        fadeColor = 0;
        Globals::GetInstance()->resetTheFadeEffect();
        game.frames(1);
        game.settleFade();
        ASSERT_EQ(gameLogic->currentSceneType, 1);
        ASSERT_EQ(gameLogic->currentSceneID, number);
    }

    // Puts inventory object `object` in the bar and in the hand.
    void hold(int object) {
        gameLogic->InvetoryObject[static_cast<size_t>(object)].taken = 1;
        objectInHand = object;
    }

    TMiniGame& puzzle(int number) {
        TMiniGame* shown = gameApp->minigame(number);
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    // Presses the back area and waits for the scene the puzzle was entered from.
    void leave() {
        game.click(640, 620);
        game.settleFade();
    }

    void pressHelp() { game.click(1215, 506); }
    void pressReset() { game.click(1215, 568); }

    GameDriver game;
};
