// The in-game menu: resume, back to the main menu, and the music and effects
// sliders; and the two questions before leaving for the main menu, which save the
// game through the one save function. From a hidden-object scene or a puzzle the
// player is saved back in the scene they came from.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "core/settings.h"
#include "gui/gui.h"
#include "gui/press_areas.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

constexpr PressArea resumeHover{562, 725, 199, 246}, mainMenuHover{562, 725, 419, 467};
constexpr PressArea musicBar{541, 733, 304, 330}, effectsBar{541, 733, 388, 410};
constexpr int barLeft = 541;
constexpr float knobStep = 19.1f;

int volumeAt(int x) { return volumeNearestMark(static_cast<float>(x - (barLeft - screenOffsetX)), knobStep); }

float knobX(int volume) { return static_cast<float>(barLeft - screenOffsetX) + knobStep * static_cast<float>(volume); }

void dimScreen() {
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.5f);
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()),
                       static_cast<float>(platform::graphicsHeight()));
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
}

}  // namespace

// "game saved" only after a save that reached the disk; otherwise the player
// stays in the game and is told why.
bool TGui::saveBeforeLeaving() {
    platform::print("saving...");
    const std::shared_ptr<Globals> globals = Globals::GetInstance();
    if (!globals->saveGame()) {
        tellSaveFailed(globals->saveProblem);
        return false;
    }
    platform::print("game saved");
    return true;
}

namespace {

void enterMainMenu() {
    guiMode = 0;
    objectInHand = -1;
    gameState = 1;
    menuState = 0;
    platform::showMouse();
    platform::flushMouse();
}

}  // namespace

void TGui::askToLeave() {
    // Hidden-object scenes and puzzles have their own question: the player is saved
    // back in the scene they were entered from.
    const int type = gameLogic ? gameLogic->currentSceneType : 0;
    guiMode = (type == 1 || type == 2) ? 9 : 8;
}

void TGui::pressInGameMenu(int x, int y) {
    if (pressarea::resume.contains(x, y)) {
        playEffect(&TGameSounds::soundClick);
        if (settings) settings->saveSettings();
        guiMode = 0;
        platform::flushMouse();
        return;
    }
    if (pressarea::mainMenu.contains(x, y)) {
        askToLeave();
        platform::flushMouse();
        return;
    }
    if (!settings) return;
    // No flush: holding the button and moving drags the knob.
    if (musicBar.contains(x, y)) {
        settings->audioVolumeMusic = volumeAt(x);
        if (gameSounds && gameSounds->channelMusic)
            gameSounds->channelMusic->setVolume(static_cast<float>(settings->audioVolumeMusic) / 10.0f);
    } else if (effectsBar.contains(x, y)) {
        settings->audioVolumeEffects = volumeAt(x);
    }
}

void TGui::pressQuitQuestion(int x, int y) {
    if (pressarea::leaveYes.contains(x, y)) {
        playEffect(&TGameSounds::soundClick);
        // The file holds the scene a hidden-object scene or puzzle was entered
        // from whatever the record says; the record follows once it is saved.
        const bool fromInside = guiMode == 9;
        if (!saveBeforeLeaving()) return;
        if (fromInside && gameLogic) {
            gameLogic->currentSceneType = gameLogic->previousScene == 36 ? 3 : 0;
            gameLogic->currentSceneID = gameLogic->previousScene;
        }
        enterMainMenu();
    } else if (pressarea::leaveNo.contains(x, y)) {
        playEffect(&TGameSounds::soundClick);
        guiMode = 6;
        platform::flushMouse();
    }
}

void TGui::drawInGameMenu(int mode) {
    dimScreen();
    const int mx = platform::mouseX(), my = platform::mouseY();
    if (mode == 6) {
        platform::drawImage(imageMenuInGame, layoutX(486), 69);
        if (resumeHover.contains(mx, my)) platform::drawImage(imageMouseOverResume, layoutX(579), 208);
        if (mainMenuHover.contains(mx, my)) platform::drawImage(imageMouseOverMainMenu, layoutX(579), 429);
        if (settings) {
            platform::drawImage(imageMenuBulina, knobX(settings->audioVolumeMusic), 304);
            platform::drawImage(imageMenuBulina, knobX(settings->audioVolumeEffects), 385);
        }
        return;
    }
    platform::drawImage(mode == 8 ? imageMenuInGameExit : imageMenuInGameExitHo, layoutX(418), 218);
    if (pressarea::leaveYes.contains(mx, my)) platform::drawImage(imageMouseOverYes, layoutX(482), 437);
    else if (pressarea::leaveNo.contains(mx, my)) platform::drawImage(imageMouseOverNo, layoutX(675), 437);
}
