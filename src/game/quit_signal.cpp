#include "game/quit_signal.h"

#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "platform/signals.h"

namespace {

// The one place where a signal keeps the player's progress. Confirming the
// return to the main menu is what saves a game; saves do not exist yet, so
// there is nothing to write here until they do, and then this calls the same
// save as that confirmation.
void keepGameBeforeLeaving() {}

}  // namespace

bool leaveOnQuitSignal() {
    const int signalNumber = platform::quitSignal();
    if (signalNumber == 0) return false;
    if (gameState == 2) keepGameBeforeLeaving();
    platform::print("Hollowmere leaves on signal " + std::to_string(signalNumber));
    return true;
}
