#include "game/quit_signal.h"

#include <string>

#include "core/game_wide.h"
#include "core/globals.h"
#include "platform/platform.h"
#include "platform/signals.h"

void keepGameBeforeLeaving() {
    // A game in play is saved as confirming the return to the main menu saves it
    // (a hidden-object scene or puzzle is written as the scene it was entered from).
    if (gameState != 2 || !gameLogic || !currentProfile) return;
    platform::print("saving...");
    if (Globals::GetInstance()->saveGame()) platform::print("game saved");
}

bool leaveOnQuitSignal() {
    const int signalNumber = platform::quitSignal();
    if (signalNumber == 0) return false;
    keepGameBeforeLeaving();
    platform::print("Hollowmere leaves on signal " + std::to_string(signalNumber));
    return true;
}
