/*
 * Runs the frame's top-level state machine, where gameState picks logos, main menu, playing, intro
 * or outro in both updateGame and drawGame. A menu choice is stored in mustShowLoadingScreen by
 * the update and acted on by the next draw, which shows the loading screen before starting a new
 * or saved game. While playing, the update drives the fade between scenes, the swap made while the
 * screen is fully covered, and the music with its silences between tracks. Dialog 34 ends play and
 * moves to the outro.
 */
#include "core/game.h"

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/placeholder_screens.h"
#include "core/settings.h"
#include "menus/menu.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

void TGame::initTheMenu() {
    myMenu = std::make_shared<TMenu>();
    myMenu->init();
    myMenu->loadGraphics();
    gameSounds->loadSounds();
    gameSounds->loadMenuMusic();
    // The loading request is cleared and the state set to 0, so the run starts at the logos.
    mustShowLoadingScreen = 0;
    gameState = 0;
    // Track 0 is the menu track. The volume setting is divided by ten, so a setting of 7 plays at
    // 0.7.
    gameSounds->playMusicOnChannel(0);
    if (gameSounds->channelMusic) gameSounds->channelMusic->setVolume(settings->audioVolumeMusic / 10.0f);
    gameSounds->musicPlaying = 1;
}

void TGame::initNewGame() {
    gameLogic->createNewGame();
    gameSounds->loadMusic();
    fadeTargetId = -1;
    gameState = 2;
    // The state ends at 3, so a new game opens on the intro.
    gameState = 3;
    platform::hideMouse();
}

void TGame::initLoadGame() {
    gameSounds->loadMusic();
    // A loaded game skips the intro and goes straight to playing.
    gameState = 2;
    platform::hideMouse();
}

void TGame::updateGame(float time) {
    switch (gameState) {
    case 0:
        myMenu->checkInputLogo();
        myMenu->updateLogo(time);
        break;
    case 1:
        myMenu->update(time);
        myMenu->checkInput();
        if (myMenu->menuResponse == 1 || myMenu->menuResponse == 2) {
            // The menu's answer is kept for the next draw: 1 starts a new game and 2 loads one.
            // The response is cleared so it is acted on only once.
            mustShowLoadingScreen = myMenu->menuResponse;
            myMenu->menuResponse = 0;
            menuState = 0;
        }
        break;
    case 2:
        updateFadeEffect();
        // While a fade runs nothing else is updated: no input, no music logic.
        if (fadeState == 1 || fadeState == 2) return;
        updatePlaying(time);
        updateMusic(time);
        if (checkIfGameIsFinnished() == 1) gameState = 4;
        break;
    case 3:
        placeholder::inputIntro();
        break;
    case 4:
        // A press of mouse button 1 leaves the outro for the main menu. The mouse is flushed and
        // shown again for the menu.
        if (platform::mouseDown(1)) {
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
            // The request is cleared before the slow start so the loading screen is drawn once.
            // flip puts it on screen while the game loads.
            mustShowLoadingScreen = 0;
            platform::setColor(255, 255, 255);
            platform::setAlpha(1);
            platform::drawImage(myMenu->imageLoadingScreen, static_cast<float>(-screenOffsetX), 0);
            platform::flip();
            if (loading == 1)
                initNewGame();
            else
                initLoadGame();
        }
        myMenu->draw();
        myMenu->checkInput();
        break;
    case 2:
        drawPlaying(time);
        drawFadeEffect();
        break;
    case 3:
        placeholder::renderIntro();
        break;
    case 4:
        placeholder::renderOutro();
        break;
    }
}

void TGame::updateMusic(float time) {
    TGameSounds& sounds = *gameSounds;
    if (sounds.musicPlaying == 0) {
        // While the music is silent, one count is added for each 1000 time units since the last
        // check. The 60th count starts the track named by gameLogic->musicProgress: 1 or 2, or the
        // menu track for any other value.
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
        // A track that has ended starts the silence count. While focusPaused is set, a stopped
        // channel is not taken as the end of a track.
        if (!playing && focusPaused == 0) {
            sounds.musicPlaying = 0;
            sounds.timeLastCheck = time;
            sounds.timeSinceMusicStopped = 0;
        }
    }
}

int TGame::checkIfGameIsFinnished() {
    // Dialog 34 prepares the outro and marks the progress finished. updateGame then moves to state
    // 4.
    if (placeholder::currentDialogID() == 34) {
        placeholder::initOutro();
        gameLogic->gameFinished = 1;
        return 1;
    }
    return 0;
}

void TGame::updateFadeEffect() {
    // Both the opacity and its step are 32-bit floats, stored back after every
    // step: a black fade takes 41 updates each way, a white one 101.
    const float step = fadeColor == 0 ? 0.025f : 0.01f;
    if (fadeState == 1) {
        fadeAlpha = fadeAlpha + step;
        // Full cover has been reached: the opacity is clamped, the fade turns to fading in, and
        // the scene or minigame is swapped while nothing shows through.
        if (fadeAlpha > 1.0f) {
            fadeAlpha = 1.0f;
            fadeState = 2;
            switchWhileCovered();
        }
    } else if (fadeState == 2) {
        fadeAlpha = fadeAlpha - step;
        if (fadeAlpha < 0.0f) {
            fadeAlpha = 0.0f;
            fadeState = 0;
            if (minigameToUnload != -1) minigameToUnload = -1;
        }
    }
}

void TGame::switchWhileCovered() {
    // Kind 0 opens scene fadeTargetId as scene type 0; any other kind opens it as type 1.
    if (fadeTargetKind == 0) {
        gameLogic->currentSceneType = 0;
        gameLogic->currentSceneID = fadeTargetId;
    } else {
        gameLogic->currentSceneID = fadeTargetId;
        gameLogic->currentSceneType = 1;
    }
}

void TGame::drawFadeEffect() {
    if (fadeState == 0) return;
    // fadeColor is the grey level for all three channels, so 0 draws black.
    platform::setColor(fadeColor, fadeColor, fadeColor);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(fadeAlpha);
    // Not shifted by the screen offset: it covers the whole screen in both modes.
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()),
                       static_cast<float>(platform::graphicsHeight()));
    // Opacity goes back to 1 so that drawing after the fade is not see-through.
    platform::setAlpha(1);
}

// The time argument is not used here.
void TGame::updatePlaying(float time) { placeholder::updatePlaying(); }

void TGame::drawPlaying(float time) { placeholder::drawPlaying(); }
