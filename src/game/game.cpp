#include "game/game.h"

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/settings.h"
#include "game/save_on_arrival.h"
#include "game/start_failure.h"
#include "gui/gui.h"
#include "gui/gui_pictures.h"
#include "menus/menu.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "platform/read_ahead.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"
#include "scenes/scene_pictures.h"

void TGame::initTheMenu() {
    myMenu = std::make_shared<TMenu>();
    myMenu->init();
    // The rest of the menu loads while the logos show (TMenu::updateLogo).
    myMenu->loadFirstLogo();
    gameSounds->loadSounds();
    gameSounds->loadMenuMusic();
    mustShowLoadingScreen = 0;
    gameState = 0;
    gameSounds->playMusicOnChannel(0);
    if (gameSounds->channelMusic) gameSounds->channelMusic->setVolume(settings->audioVolumeMusic / 10.0f);
    gameSounds->musicPlaying = 1;
}

void TGame::updateGame(float time) {
    switch (gameState) {
    case 0:
        myMenu->checkInputLogo();
        myMenu->updateLogo(time);
        // A pack whose menu cannot be read would leave a black screen that waits
        // for ever: the game stops as it does when the pack is missing.
        if (gameState == 1) {
            if (const std::string missing = myMenu->unreadableMenuPictures(); !missing.empty()) {
                cannotStart("the pictures of the menu cannot be read from the picture archive (" + missing + ")");
                quitRequested = 1;
            }
        }
        break;
    case 1:
        // The menu may read or delete the save a worker is still writing.
        finishBackgroundSave();
        myMenu->update(time);
        myMenu->checkInput();
        if (myMenu->menuResponse == 1 || myMenu->menuResponse == 2) {
            mustShowLoadingScreen = myMenu->menuResponse;
            myMenu->menuResponse = 0;
            menuState = 0;
        }
        break;
    case 2:
        updateFadeEffect();
        // While a fade runs nothing else is updated: no input, no music logic.
        if (fadeState == 1 || fadeState == 2) return;
        saveAfterArrival();
        updatePlaying(time);
        updateMusic(time);
        if (checkIfGameIsFinnished() == 1) gameState = 4;
        break;
    case 3:
        story->inputIntro();
        if (story->textStoryToShow == TStory::introLineCount) leaveIntro();
        break;
    case 4:
        if (platform::mouseDown(1)) {
            // The press is used up here: the menu drawn in this same frame must
            // not take it for a press on the button under the cursor.
            platform::flushMouse();
            gameState = 1;
            platform::showMouse();
        }
        break;
    }
}

void TGame::drawGame(float time) {
    switch (gameState) {
    case 0:
        myMenu->drawLogo();
        break;
    case 1:
        if (mustShowLoadingScreen != 0) {
            const int loading = mustShowLoadingScreen;
            mustShowLoadingScreen = 0;
            platform::setColor(255, 255, 255);
            platform::setAlpha(1);
            platform::drawImage(myMenu->imageLoadingScreen, static_cast<float>(-screenOffsetX), 0);
            platform::flip();
            if (loading == 1) {
                initNewGame();
                myGui->showTutorial(0);
            } else {
                initLoadGame();
            }
        }
        myMenu->draw();
        myMenu->checkInput();
        drawPadPointerOverMenu();
        break;
    case 2:
        drawPlaying(time);
        break;
    case 3:
        story->renderIntro(screenOffsetX, time);
        drawArrowCursor(1);
        break;
    case 4:
        story->renderOutro(screenOffsetX);
        drawArrowCursor(1);
        break;
    }
}

void TGame::updateMusic(float time) {
    TGameSounds& sounds = *gameSounds;
    if (sounds.musicPlaying == 0) {
        if (sounds.timeLastCheck + 1000 <= time) {
            sounds.timeSinceMusicStopped += 1;
            sounds.timeLastCheck = time;
            if (sounds.timeSinceMusicStopped == 60) {
                platform::print("incep melodie noua");
                sounds.playMusicOnChannel(gameLogic->musicProgress);
                if (sounds.channelMusic) sounds.channelMusic->setVolume(settings->audioVolumeMusic / 10.0f);
                sounds.musicPlaying = 1;
            }
        }
    } else {
        const bool playing = sounds.channelMusic && sounds.channelMusic->isPlaying();
        if (!playing && focusPaused == 0) {
            sounds.musicPlaying = 0;
            sounds.timeLastCheck = time;
            sounds.timeSinceMusicStopped = 0;
        }
    }
}

int TGame::checkIfGameIsFinnished() {
    if (story->currentDialogID == TStory::lastDialogID) {
        story->initOutro();
        gameLogic->gameFinished = 1;
        return 1;
    }
    return 0;
}

void TGame::leaveIntro() {
    gameState = 2;
    platform::setImageFont(myScene->font);
    story->endIntro();
}

void TGame::updateFadeEffect() {
    // Both the opacity and its step are 32-bit floats, stored back after every
    // step: a black fade takes 41 updates each way, a white one 101.
    const float step = fadeColor == 0 ? 0.025f : 0.01f;
    if (fadeState == 1) {
        // While the screen darkens, a worker reads and decodes the next scene's
        // pictures; the switch then only takes them over.
        if (fadeAlpha == 0.0f && fadeTargetKind == 0 && fadeTargetId >= 0 &&
            fadeTargetId < static_cast<int>(gameLogic->logicScene.size()))
            platform::readAheadForView(scenepictures::urlsForScene(fadeTargetId));
        platform::prepareReadAheadPictures();
        fadeAlpha = fadeAlpha + step;
        if (fadeAlpha > 1.0f) {
            fadeAlpha = 1.0f;
            fadeState = 2;
            switchWhileCovered();
            platform::endReadAhead();  // pictures read for nothing go at once
        }
    } else if (fadeState == 2) {
        fadeAlpha = fadeAlpha - step;
        if (fadeAlpha < 0.0f) {
            fadeAlpha = 0.0f;
            fadeState = 0;
            if (minigameToUnload != -1) clearMinigamesGraphics();
        }
    }
}

void TGame::drawFadeEffect() {
    if (fadeState == 0) return;
    // No way cursor while the screen fades: the arrow shows (hidden while fading out).
    if (myGui) myGui->flagNav = -1;
    platform::setColor(fadeColor, fadeColor, fadeColor);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(fadeAlpha);
    // Not shifted by the screen offset: it covers the whole screen in both modes.
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()),
                       static_cast<float>(platform::graphicsHeight()));
    platform::setAlpha(1);
}

void TGame::updatePlaying(float time) {
    const int mx = platform::mouseX(), my = platform::mouseY();
    const int type = gameLogic->currentSceneType;
    if (type == 0 || type == 2 || type == 3) {
        checkClickInScene();
        myGui->checkInput(*myScene);
        myScene->updateScene(time);
        checkScene();
        myGui->update(time, mx, my);
    } else if (type == 1) {
        const int number = gameLogic->currentSceneID;
        myGui->checkInputMinigame();
        if (guiMode == 0) {
            inputMiniGame(number, mx, my);
            updateMinigame(time, number);
        }
        myGui->update(time, mx, my);
    }
}

void TGame::drawPlaying(float time) {
    const int type = gameLogic->currentSceneType;
    if (type == 0 || type == 2 || type == 3) {
        myScene->drawScene(time);
        myGui->draw(guiMode, myScene->sceneType);
    } else if (type == 1) {
        renderMinigame(gameLogic->currentSceneID);
        myGui->draw(guiMode, 1);
        renderMinigameCursor(gameLogic->currentSceneID);
    }
    drawFadeEffect();
    if (myGui->flagNav == -1) drawArrowCursor(fadeState == 1 ? 0.0f : 1.0f);
}

void TGame::drawArrowCursor(float alpha) {
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::drawImage(myGui->imageCursor, static_cast<float>(platform::mouseX()),
                        static_cast<float>(platform::mouseY()));
    platform::setAlpha(1);
}

void TGame::drawPadPointerOverMenu() {
    // The menu shows the system pointer, which a gamepad cannot move: while a pad
    // moves the pointer that one is hidden, and the game's own arrow shows instead.
    if (!platform::pointerFromPad() || gameState != 1) return;
    if (!padPointer) padPointer = platform::loadImage(guiPicture("cursor.png"), defaultImageFlags);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::drawImage(padPointer, static_cast<float>(platform::mouseX()), static_cast<float>(platform::mouseY()));
}
