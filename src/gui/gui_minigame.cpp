// The help and reset panel beside a puzzle that may be played; the puzzle itself
// answers its buttons. The interface's input while a puzzle is shown is in
// gui_minigame_input.cpp.
#include "core/game_wide.h"
#include "gui/gui.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

bool puzzleMayBePlayed() {
    if (!gameLogic) return false;
    const int number = gameLogic->currentSceneID;
    if (number < 0 || number >= static_cast<int>(gameLogic->logicMinigame.size())) return false;
    return gameLogic->logicMinigame[static_cast<size_t>(number)].sceneMayBePlayed == 1;
}

}  // namespace

void TGui::drawMinigameButtons() {
    // A fixed place in each mode, not a shifted one: the panel hugs the right edge.
    if (puzzleMayBePlayed()) platform::drawImage(imageMinigameButtons, screenOffsetX == 0 ? 1118.0f : 862.0f, 450);
}
