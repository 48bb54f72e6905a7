// What a press acts on now, for a gamepad's pointer: it settles on these, steps
// between them, and finds the bar, the hint crystal, the menu button and the
// way back by their role. The list follows the press handlers' own areas.
#include "core/game_wide.h"
#include "gui/gui.h"
#include "gui/press_areas.h"
#include "gui/puzzle_back_area.h"
#include "progress/game_logic.h"

namespace {

using platform::PointerTarget;
using Role = PointerTarget::Role;

// The pixels strictly inside a layout rectangle, as insideStrict tests them.
PointerTarget strictly(const TRect& r, Role role = Role::Thing) {
    return {r.X - screenOffsetX + 1, r.Y + 1, r.Width - 1, r.Height - 1, role};
}

bool puzzleMayBePlayed() {
    if (!gameLogic) return false;
    const int number = gameLogic->currentSceneID;
    return number >= 0 && number < static_cast<int>(gameLogic->logicMinigame.size()) &&
           gameLogic->logicMinigame[static_cast<size_t>(number)].sceneMayBePlayed == 1;
}

}  // namespace

std::vector<PointerTarget> TGui::pointerTargets(const TScene* scene, int sceneType) {
    std::vector<PointerTarget> out;
    switch (guiMode) {
    case 0:
        if (scene && sceneType != 1) addMarkedThings(*scene, out);
        if (sceneType == 1) out.push_back(puzzleBackArea.target(Role::Back));
        if (sceneType == 1 && puzzleMayBePlayed()) {
            out.push_back(puzzleHelpButton.target());
            out.push_back(puzzleResetButton.target());
        }
        out.push_back(strictly(rectButtonMap));
        out.push_back(strictly(rectButtonJournal));
        out.push_back(strictly(rectButtonMenu, Role::Menu));
        // The blue crystal gives hints; the magenta one of the time scenes travels,
        // and the yellow one of a puzzle skips it: those only by a deliberate press.
        if (sceneType == 0 || sceneType == 2) out.push_back(strictly(rectCrystal, Role::Hint));
        else if (sceneType == 3 || puzzleMayBePlayed()) out.push_back(strictly(rectCrystal));
        if (sceneType != 2) addInventoryTargets(out);
        break;
    case 1:
        for (int i = 0; i < numberOfMapIcons; ++i)
            if (onCurrentMap(i)) out.push_back(strictly(mapIcon[static_cast<size_t>(i)].Rect));
        out.push_back(pressarea::mapClose.target(Role::Back));
        break;
    case 2:
        out.push_back(pressarea::journalClose.target(Role::Back));
        out.push_back(pressarea::journalPageBack.target());
        out.push_back(pressarea::journalPageOn.target());
        break;
    case 4:
        if (flagMsgType == 0) out.push_back(pressarea::foundBoxOk.target());
        break;
    case 6:
        // Resume is the way back, and Start closes the menu it opened.
        out.push_back(pressarea::resume.target(Role::Back));
        out.push_back(pressarea::resume.target(Role::Menu));
        out.push_back(pressarea::mainMenu.target());
        break;
    case 8:
    case 9:
        out.push_back(pressarea::leaveYes.target());
        out.push_back(pressarea::leaveNo.target(Role::Back));
        break;
    case 10:
        // The box that says a save failed: its OK is the way back into the game.
        out.push_back(pressarea::saveFailureOk.target(Role::Back));
        break;
    default:
        break;  // a dialogue or a tutorial box takes a press anywhere
    }
    return out;
}
