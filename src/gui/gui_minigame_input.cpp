// The interface while a puzzle is shown: Escape, the inventory label, the crystal
// (the skip crystal once the puzzle may be played), the HUD buttons and the bar,
// and the panels opened from there. The puzzle's own input runs after this.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "gui/gui.h"
#include "platform/platform.h"

void TGui::checkInputMinigame() {
    if (escapeOpensMenu()) return;

    const int mx = platform::mouseX(), my = platform::mouseY();
    refreshInventoryLabel(mx, my);
    if (!platform::mouseDown(1) || fadeState == 1) return;

    switch (guiMode) {
    case 0:
        if (pressCrystalInMinigame(mx, my)) return;
        if (insideStrict(rectButtonMap, mx, my)) {
            guiMode = 1;
            playEffect(&TGameSounds::soundOpenMap);
        } else if (insideStrict(rectButtonJournal, mx, my)) {
            openJournal();
        } else if (insideStrict(rectButtonMenu, mx, my)) {
            guiMode = 6;
            playEffect(&TGameSounds::soundClick);
        } else {
            pressInventory(mx, my);
        }
        break;
    case 1:
        if (!pressMapClose(mx, my)) pressMapIcon(mx, my);
        break;
    case 2: pressJournal(mx, my); break;
    case 6: pressInGameMenu(mx, my); break;
    case 8:
    case 9: pressQuitQuestion(mx, my); break;
    case 10: pressSaveFailure(mx, my); break;
    default: break;
    }
}
