// Building a game, and the way from one scene to the next.
#include "game/game.h"
#include "game/state_report.h"
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "game/save_on_arrival.h"
#include "game/scene_preparation.h"
#include "core/settings.h"
#include "gui/gui.h"
#include "interactions/interactions.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

void TGame::initNewGame() {
    story->currentDialogID = -1;
    myGui = std::make_shared<TGui>();
    myGui->init();
    myGui->loadGraphics();
    myGui->resetCrystal(0);
    myScene = makeScene();
    myScene->loadGraphicsForGame();
    myScene->nextScene(0);
    myScene->loadScene();
    story->initIntro();
    finishSceneCalled = 0;
    gameLogic->createNewGame();
    // The record names the scene the game opens in, not the one the last game ended in.
    gameLogic->currentSceneType = 0;
    gameLogic->currentSceneID = 0;
    arrivalToSave = 1;  // once the intro has been read
    gameState = 2;
    guiMode = 0;
    fadeTargetId = -1;
    fadeState = 0;
    objectInHand = -1;
    minigameToUnload = -1;
    createMinigames();
    gameSounds->loadMusic();
    gameState = 3;
    platform::hideMouse();
}

void TGame::initLoadGame() {
    story->currentDialogID = -1;
    myGui = std::make_shared<TGui>();
    myGui->init();
    myGui->loadGraphics();
    myScene = makeScene();
    finishSceneCalled = 0;
    guiMode = 0;
    fadeState = 0;
    objectInHand = -1;
    arrivalToSave = 0;  // the save just read is where the player arrives
    gameSounds->loadSounds();
    gameState = 2;
    // The menu offers to continue only a readable save; should it have become
    // unreadable since, a new game starts rather than an empty record.
    if (!Globals::GetInstance()->loadGame()) {
        gameLogic->createNewGame();
        gameLogic->currentSceneType = 0;
        gameLogic->currentSceneID = 0;
    }
    myScene->loadGraphicsForGame();
    myScene->nextScene(gameLogic->currentSceneID);
    myScene->loadScene();
    reopenFinalConversation(gameLogic->currentSceneID);
    gameSounds->loadMusic();
    gameLogic->repairAfterLoad();
    createMinigames();
    platform::hideMouse();
}

std::shared_ptr<TScene> TGame::makeScene() {
    auto scene = std::make_shared<TScene>();
    scene->playSceneSound = [](SceneSound sound) {
        const SoundPtr& effect = sound == SceneSound::ObjectClicked ? gameSounds->soundObjectClicked
                                 : sound == SceneSound::Wrong       ? gameSounds->soundWrong
                                                                    : gameSounds->soundExplosion;
        gameSounds->playSoundOnChannel(effect, settings->audioVolumeEffects);
    };
    return scene;
}

void TGame::switchWhileCovered() {
    platform::LoadingAView loading;
    if (fadeTargetKind == 0) {
        // A way or map target outside the world (a damaged scene file) leaves the
        // player where they are instead of reading past the progress tables.
        if (fadeTargetId < 0 || fadeTargetId >= static_cast<int>(gameLogic->logicScene.size())) {
            platform::print("There is no scene " + std::to_string(fadeTargetId) + " to go to");
            return;
        }
        myScene->nextScene(fadeTargetId);
        prepareScene(fadeTargetId, gameLogic->logicScene[fadeTargetId].sceneVisited);
        myScene->finishLoadingTheScene();
        gameLogic->currentSceneType = myScene->sceneType;
        gameLogic->currentSceneID = fadeTargetId;
        if (myScene->sceneType == 0 || myScene->sceneType == 3) arrivalToSave = 1;
    } else {
        // Only a number with a puzzle is entered (never 4): a damaged scene file
        // that names another leaves the player where they are.
        if (!minigame(fadeTargetId)) {
            platform::print("There is no puzzle " + std::to_string(fadeTargetId) + " to go to");
            return;
        }
        loadMinigame(fadeTargetId);
        gameLogic->currentSceneID = fadeTargetId;
        gameLogic->currentSceneType = 1;
        myGui->resetCrystal(1);
    }
    noteEntered(fadeTargetKind, fadeTargetId);
}

void TGame::prepareScene(int sceneId, int visit) {
    const int forced = forcedHiddenObject(sceneId, visit);
    // A forced index the scene file does not have is a content error the lint
    // reports; the pass then simply has no forced object.
    if (forced >= 0 && forced < static_cast<int>(myScene->ho.size())) myScene->ho[forced].objectMustBeFound = 1;
    applySceneEntryEffect(*this, sceneId);
    finishSceneCalled = 0;
}

void TGame::checkScene() {
    if (myScene->sceneType != 2 || myScene->checkIfHoSceneIsFinished() != 1 || fadeState != 0) return;
    if (finishSceneCalled == 0) {
        gameLogic->finishScene(myScene->sceneID);
        gameSounds->playSoundOnChannel(gameSounds->soundWin, settings->audioVolumeEffects);
        finishSceneCalled = 1;
    }
    const int reward = gameLogic->returnObjectId;
    if (reward != -1) {
        myGui->showMsgBox(reward);
        gameLogic->InvetoryObject[reward].taken = 1;
        guiMode = 4;
    }
}

void TGame::checkClickInScene() {
    if (myGui && myScene) interactions::checkClickInScene(*myGui, *myScene);
}

void TGame::checkMazeMaps() { interactions::checkMazeMaps(); }

void TGame::saveAfterArrival() {
    std::string why;
    if (!takeBackgroundSaveResult(why)) myGui->noteSaveFailure(why);
    if (arrivalToSave == 0) return;
    arrivalToSave = 0;
    saveOnArrival();
    // Said once the save before it has reached the disk: a test that kills the
    // game knows the file holds this arrival or the one before.
    platform::print("saving on arrival in scene " + std::to_string(gameLogic->currentSceneID));
}
