#include "game/quit_signal.h"

#include <string>

#include "core/game_wide.h"
#include "core/globals.h"
#include "game/game.h"
#include "gui/gui.h"
#include "platform/platform.h"
#include "platform/signals.h"

bool keepGameBeforeLeaving() {
    // A game in play is saved as confirming the return to the main menu saves it
    // (a hidden-object scene or puzzle is written as the scene it was entered from).
    if (gameState != 2 || !gameLogic || !currentProfile) return true;
    platform::print("saving...");
    if (!Globals::GetInstance()->saveGame()) return false;
    platform::print("game saved");
    return true;
}

bool leaveOnQuitSignal() {
    static bool toldOnce = false;
    const int signalNumber = platform::quitSignal();
    if (signalNumber == 0) return false;
    if (!keepGameBeforeLeaving() && !toldOnce && gameApp && gameApp->myGui) {
        // As when leaving by the menu: the player stays and is told. Should the
        // signal come again, the game ends all the same.
        toldOnce = true;
        platform::clearQuitSignal();
        gameApp->myGui->tellSaveFailed(Globals::GetInstance()->saveProblem);
        platform::print("Hollowmere stays open on signal " + std::to_string(signalNumber) +
                        ": the game could not be saved; a second signal ends it");
        return false;
    }
    platform::print("Hollowmere leaves on signal " + std::to_string(signalNumber));
    return true;
}
