// Leaving for the main menu, looking about there, and quitting the program.
#include "autoplay/common_moves.h"
#include "autoplay/detour.h"
#include "core/game_wide.h"
#include "game/game.h"
#include "menus/menu.h"
#include "progress/game_logic.h"

using namespace moves;

namespace {

constexpr int menuButtonX = 146 + 64, menuButtonY = 732 + 15;
// The main menu's buttons where no other overlaps them, and its screens' buttons.
constexpr int mainButtonsX = 300;
constexpr int profilesY = 300, optionsY = 470, creditsY = 540, quitY = 680;
constexpr int okX = 641, okY = 577;
constexpr int firstProfileX = 600, firstProfileY = 248;
constexpr int quitYesX = 547, quitNoX = 733, quitAnswerY = 309;

int buttonY(int screen) {
    switch (screen) {
    case menuscreen::profiles: return profilesY;
    case menuscreen::options: return optionsY;
    case menuscreen::credits: return creditsY;
    default: return quitY;
    }
}

std::string leftFrom() {
    const int id = gameLogic->currentSceneID;
    switch (gameLogic->currentSceneType) {
    case 1: return "puzzle " + std::to_string(id);
    case 2: return "the search of scene " + std::to_string(id);
    default: return "scene " + std::to_string(id);
    }
}

}  // namespace

bool Detour::leave(InputScript& hands) {
    if (gameState == 1) return inMainMenu(hands);
    if (gameState != 2 || !gameLogic || !gameApp || !gameApp->myGui) return false;
    if (fadeState != 0) {
        // The key is spent while the screen fades; a player who wants out presses again.
        if (kind_ == Kind::LeaveInFade) {
            if (count_ == 0) note("Escape during a fade in " + leftFrom());
            count_ = 1;
            hands.key(platform::KEY_ESCAPE, 0);
        } else {
            hands.wait(2);
        }
        return true;
    }
    switch (guiMode) {
    case 6:
        press(hands, mainMenuX, mainMenuY, 4);
        return true;
    case 8:
    case 9:
        if (!saidNo_) {
            saidNo_ = true;
            note("answered no");
            press(hands, noX, noY, 4);
        } else {
            note("left " + leftFrom() + " for the main menu");
            press(hands, yesX, yesY, 10);
        }
        return true;
    case 10: return false;  // the save failed: the automatic player reads the box
    default:
        if (++opens_ > 4) return false;  // the menu does not open
        // Over a box or a dialogue only the key opens the menu.
        if (guiMode == 0 && dice_.chance(40)) press(hands, menuButtonX, menuButtonY, 4);
        else hands.key(platform::KEY_ESCAPE, 4);
        return true;
    }
}

bool Detour::inMainMenu(InputScript& hands) {
    if (quitAsked_) {
        hands.wait(5);  // the program ends
        return true;
    }
    switch (menuState) {
    case menuscreen::main:
        if (!extras_.empty()) {
            const int screen = extras_.back();
            extras_.pop_back();
            hands.click(screenX(mainButtonsX), buttonY(screen), menuButtonWait);
            return true;
        }
        if (kind_ != Kind::Quit) return false;  // the automatic player presses Play
        hands.click(screenX(mainButtonsX), quitY, menuButtonWait);
        return true;
    case menuscreen::options:
        note("the options");
        hands.click(screenX(okX), okY, menuButtonWait);
        return true;
    case menuscreen::credits:
        note("the credits");
        hands.click(screenX(okX), okY, menuButtonWait);
        return true;
    case menuscreen::profiles:
        note("the profiles");
        hands.click(screenX(firstProfileX), firstProfileY, 4);
        hands.click(screenX(okX), okY, menuButtonWait);
        return true;
    case menuscreen::quit:
        if (kind_ == Kind::Quit) {
            note("quit the program");
            quitAsked_ = true;
            hands.click(screenX(quitYesX), quitAnswerY, menuButtonWait);
        } else {
            note("quit? no");
            hands.click(screenX(quitNoX), quitAnswerY, menuButtonWait);
        }
        return true;
    default: return false;
    }
}
