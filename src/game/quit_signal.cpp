#include "game/quit_signal.h"

#include <string>

#include "platform/platform.h"
#include "platform/signals.h"

void keepGameBeforeLeaving() {
    // Confirming the return to the main menu is what saves a game in play
    // (gameState 2). Saves do not exist yet; once they do, this is the one
    // place that calls the same save as that confirmation.
}

bool leaveOnQuitSignal() {
    const int signalNumber = platform::quitSignal();
    if (signalNumber == 0) return false;
    keepGameBeforeLeaving();
    platform::print("Hollowmere leaves on signal " + std::to_string(signalNumber));
    return true;
}
