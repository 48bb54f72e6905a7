// What the menu does with time: a pressed button acts 100 ms after the last
// frame it was held, the portraits cycle, the caret blinks.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/profile.h"
#include "core/screen_mode.h"
#include "core/settings.h"
#include "menus/menu.h"
#include "platform/files.h"
#include "progress/game_logic.h"
#include "progress/save_game_file.h"

// Because the press time is refreshed while the button is held, a press last held at time 5000
// acts on the first update with time above 5100.
void TMenu::update(float time) {
    if (buttonPressed != -1 && time > static_cast<float>(timerButtonPressed + 100)) {
        const int id = buttonPressed;
        // On the name-entry screen only button 13 sounds a click here; letter keys play their own
        // click in pressLetterKey.
        const bool clicks = menuState != menuscreen::newProfile || id == 13;
        // The press is cleared before act, so a screen change made by act does not take the press
        // with it.
        buttonPressed = -1;
        timerButtonPressed = -1;
        act(id);
        if (clicks && gameSounds) gameSounds->playSoundOnChannel(gameSounds->soundClick, settings->audioVolumeEffects);
    }
    if (menuState == menuscreen::main) updatePortrait(time);
    if (menuState == menuscreen::newProfile) updateCaret();
}

void TMenu::act(int id) {
    switch (menuState) {
    case menuscreen::main:
        actMain(id);
        break;
    case menuscreen::profiles:
        if (id == 6) {
            // Up to five profiles; at five, only "maxim" is printed.
            if (numberOfProfiles < 5) {
                tempPlayerName.clear();
                nameProblem.clear();
                cursorAlpha = 1;
                cursorAnim = 0;
                menuState = menuscreen::newProfile;
                // Keys pressed before the screen opened are dropped so they do not end up in the
                // name.
                platform::flushKeys();
            } else {
                platform::print("maxim");
            }
        } else if (id == 7 && profileSelected != -1) {
            menuState = menuscreen::deleteProfile;
        } else if (id == 5) {
            if (profileSelected == -1) {
                platform::print("no profile selected");
            } else {
                currentProfile->playerName = menuProfile[profileSelected].name;
                currentProfile->saveGameFile = "save" + currentProfile->playerName;
                menuState = menuscreen::main;
            }
        }
        break;
    case menuscreen::difficulty:
        // checkpoint is -1 after actMain until a box is chosen, so the start button does nothing
        // before that.
        if (id == 8 && (checkpoint == 0 || checkpoint == 1)) {
            gameLogic->dificulty = checkpoint;
            saveProblem.clear();
            // menuResponse becomes 1 here and 2 in actMain when a save was read.
            menuResponse = 1;
        }
        break;
    case menuscreen::options:
        // Id 0 here is the fullscreen box area that checkInput found, not main button 0.
        if (id == 0) toggleFullScreen();
        if (id == 9) {
            menuState = menuscreen::main;
            // Volumes dragged on this screen are saved only when the screen is left with button 9.
            settings->saveSettings();
        }
        break;
    case menuscreen::credits:
        if (id == 10) menuState = menuscreen::main;
        break;
    case menuscreen::quit:
        if (id == 11) quitRequested = 1;
        if (id == 12) menuState = menuscreen::main;
        break;
    case menuscreen::newProfile:
        if (id == 13) createProfile(tempPlayerName);
        break;
    case menuscreen::deleteProfile:
        // Both answers lead back to profiles; only 14 deletes the selected profile.
        if (id == 14) deleteProfile(profileSelected);
        if (id == 14 || id == 15) menuState = menuscreen::profiles;
        break;
    }
}

void TMenu::actMain(int id) {
    if (id == 0) {
        saveProblem.clear();
        refreshMenuProfiles();
        menuState = menuscreen::profiles;
    } else if (id == 1) {
        saveProblem.clear();
        saveProblemNext.clear();
        const std::string path = saveFilePath(currentProfile->playerName);
        std::string problem;
        // readable only receives the read, to test the save file; it is not kept.
        TGameLogic readable;
        const SaveFileState state = readSaveFile(path, readable, problem);
        if (state == SaveFileState::Read) {
            platform::print("am gasit fisierul salvare");
            menuResponse = 2;
            return;
        }
        if (state == SaveFileState::Newer) {
            // A later version's save is neither played nor replaced by a new game.
            platform::print("The saved game cannot be read (" + problem + "); it is left as it is");
            saveProblem = saveMessage::newer;
            saveProblemNext = saveMessage::newerNext;
            return;
        }
        if (state == SaveFileState::Damaged) {
            // Never played and never overwritten: the file goes aside and the
            // player is told, then chooses a difficulty for a new game.
            const std::string aside = keepSaveAside(path);
            platform::print("The saved game cannot be read (" + problem + ")" +
                            (aside.empty() ? std::string(" and could not be moved aside") : "; kept as " + aside));
            saveProblem = saveMessage::unreadable;
            if (aside.empty()) {
                // A new game would replace it: the player stays here, told what to do.
                saveProblemNext = saveMessage::stuckNext;
                return;
            }
            saveProblemNext = saveMessage::keptNext;
        } else {
            platform::print("nu am gasit fisierul salvare");
        }
        // No difficulty is preselected.
        checkpoint = -1;
        menuState = menuscreen::difficulty;
    } else if (id >= 2 && id <= 4) {
        // Main buttons 2..4 open the screens whose values are 3..5.
        menuState = id + 1;
    }
}

void TMenu::toggleFullScreen() {
    // The player's choice outlasts any --windowed or --fullscreen of this run.
    fullscreenForThisRun = -1;
    // Graphics are closed and reopened so the new mode takes effect.
    settings->videoFullscreen = settings->videoFullscreen == 1 ? 0 : 1;
    platform::closeGraphics();
    openScreen();
}

// The portrait stays for 5 s (direction -1), fades out (0), switches to the next picture, then
// fades in (1). Each step of 0.025 comes at least 50 ms after the last, so each fade takes 40
// steps, about 2 s.
void TMenu::updatePortrait(float time) {
    if (bioFadeDirection == -1) {
        if (time > bioStayOnScreenLastCheck + 5000) {
            bioFadeDirection = 0;
            bioFadeValue = 1;
            bioFadeLastCheck = time;
        }
    } else if (time > bioFadeLastCheck + 50) {
        bioFadeLastCheck = time;
        if (bioFadeDirection == 0) {
            bioFadeValue -= 0.025f;
            if (bioFadeValue <= 0) {
                bioFadeValue = 0;
                // This wraps back to the first portrait after the last.
                currentBioId = (currentBioId + 1) % static_cast<int>(imageBio.size());
                bioFadeDirection = 1;
            }
        } else {
            bioFadeValue += 0.025f;
            if (bioFadeValue >= 1) {
                bioFadeValue = 1;
                bioFadeDirection = -1;
                bioStayOnScreenLastCheck = time;
            }
        }
    }
}

// The caret changes by 0.05 per call rather than per time, so each half of a blink takes about 20
// frames.
void TMenu::updateCaret() {
    if (cursorAnim == 1) {
        cursorAlpha += 0.05f;
        if (cursorAlpha >= 1) cursorAnim = 0;
    } else {
        cursorAlpha -= 0.05f;
        if (cursorAlpha <= 0) cursorAnim = 1;
    }
}
