// The interface while a puzzle is shown: Escape, the inventory label, a press
// on the bottom interface (the skip crystal, the HUD buttons, the bar) or on an
// open panel, and the help and reset panel. The puzzle's own input runs after
// this in the frame, and the puzzle itself answers its help and reset buttons.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "gui/gui.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

constexpr int fullCrystal = 5;

bool puzzleMayBePlayed() {
    if (!gameLogic) return false;
    const int number = gameLogic->currentSceneID;
    if (number < 0 || number >= static_cast<int>(gameLogic->logicMinigame.size())) return false;
    return gameLogic->logicMinigame[static_cast<size_t>(number)].sceneMayBePlayed == 1;
}

// The back area at the bottom centre, as every puzzle tests it.
bool inBackArea(int x, int y) { return x > 484 - screenOffsetX && x < 796 - screenOffsetX && y > 593 && y < 662; }

}  // namespace

void TGui::checkInputMinigame() {
    if (platform::keyDown(platform::KEY_ESCAPE)) {
        if (fadeState == 0) {
            guiMode = 6;
            playEffect(&TGameSounds::soundClick);
            platform::flushKeys();
            return;
        }
        platform::flushKeys();
    }

    const int mx = platform::mouseX(), my = platform::mouseY();
    refreshInventoryLabel(mx, my);

    if (!platform::mouseDown(1) || fadeState == 1) return;
    switch (guiMode) {
    case 0: pressInMinigame(mx, my); break;
    case 1: pressMap(mx, my); break;
    case 2: pressJournal(mx, my); break;
    case 7:
        if (story) story->dialogPressed();
        else platform::flushMouse();
        break;
    case 6: pressInGameMenu(mx, my); break;
    case 8:
    case 9: pressQuitQuestion(mx, my); break;
    default: break;
    }
}

void TGui::pressInMinigame(int mx, int my) {
    const bool onCrystal = insideStrict(rectCrystal, mx, my);
    if (!puzzleMayBePlayed() && objectInHand == -1) {
        // The puzzle's own input still runs and decides whether the press does anything.
        if (my < 608 || onCrystal) {
            showMessage("I should find the missing item first.");
            return;
        }
        if (inBackArea(mx, my)) blackLabelActive = 0;
    }
    if (onCrystal) {
        if (animYellowCrystalFillCurrentFrame == fullCrystal && puzzleMayBePlayed()) isSkipButtonPressed = 1;
        else playEffect(&TGameSounds::soundWrong);
        return;
    }
    if (pressHudButtons(mx, my)) return;
    pressInventory(mx, my);
}

void TGui::drawMinigameButtons() {
    // A fixed place in each mode, not a shifted one: the panel hugs the right edge.
    if (puzzleMayBePlayed()) platform::drawImage(imageMinigameButtons, screenOffsetX == 0 ? 1118.0f : 862.0f, 450);
}
