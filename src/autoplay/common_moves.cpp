/*
 * Gathers the presses both automatic players share: fixed button spots in the 1280x768 layout,
 * shifted sideways by screenX before each click, and helpers that read the game's global state to
 * choose one press and queue it on the InputScript. takeInHand returns true only on a call that
 * finds the object already held, never on the call that presses.
 */
#include "autoplay/common_moves.h"

#include "core/game_wide.h"
#include "game/game.h"
#include "gui/gui.h"
#include "menus/menu.h"
#include "progress/game_logic.h"
#include "scenes/hidden_object_point.h"
#include "scenes/scene.h"

namespace moves {

namespace {

constexpr int menuPlayX = 300, menuPlayY = 400;
constexpr int normalX = 600, normalY = 320;
constexpr int startX = 640, startY = 575;
constexpr int okX = 743, okY = 400;  // the found box's OK
constexpr int journalCloseX = 1061 + 27, journalCloseY = 87 + 31;
constexpr int mapCloseX = 970, mapCloseY = 75;
constexpr int resumeX = 643, resumeY = 227;
constexpr int leftArrowX = 292 + 30, rightArrowX = 931 + 30, arrowY = 679 + 39;

}  // namespace

// Only x shifts: y positions are used as the layout gives them.
int screenX(int layoutX) { return layoutX - screenOffsetX; }

bool startFromMainMenu(InputScript& hands, const std::string& profileName) {
    switch (menuState) {
    case menuscreen::newProfile:
        hands.type(profileName);
        hands.key(platform::KEY_ENTER, menuButtonWait);
        return true;
    case menuscreen::main: hands.click(menuPlayX, menuPlayY, menuButtonWait); return true;
    case menuscreen::difficulty:
        hands.click(normalX, normalY, menuButtonWait);
        hands.click(startX, startY, menuButtonWait);
        return true;
    default: return false;
    }
}

void closeOverlay(InputScript& hands) {
    switch (guiMode) {
    case 1: hands.click(screenX(mapCloseX), mapCloseY, 4); return;
    case 2: hands.click(screenX(journalCloseX), journalCloseY, 4); return;
    case 4: hands.click(screenX(okX), okY, 4); return;
    case 6: hands.click(screenX(resumeX), resumeY, 4); return;
    case 8:
    // Both questions are closed by answering no.
    case 9: hands.click(screenX(noX), noY, 4); return;
    default: hands.click(anywhereX, anywhereY, 4); return;  // dialogues, tutorial boxes, the hint picture
    }
}

bool takeInHand(InputScript& hands, int object) {
    if (objectInHand == object) return true;
    // The slot is counted from the first slot the bar shows: with inventoryStart 3, an object in
    // slot 1 gives -2 and the left arrow scrolls towards it.
    const int slot = gameLogic->InvetoryObject[static_cast<size_t>(object)].inventorySlot - gameApp->myGui->inventoryStart;
    if (slot < 0) {
        hands.click(screenX(leftArrowX), arrowY, 2);
    } else if (slot >= TGui::numberOfSlots) {
        hands.click(screenX(rightArrowX), arrowY, 2);
    } else {
        const TVector2 at = gameApp->myGui->posSlot[static_cast<size_t>(slot)];
        hands.click(screenX(at.X + TGui::slotSize / 2), at.Y + TGui::slotSize / 2, 2);
    }
    return false;
}

SearchPress pressAListedObject(InputScript& hands) {
    const TScene& scene = *gameApp->myScene;
    bool anyLeft = false;
    for (size_t i = 0; i < scene.ho.size(); ++i) {
        const THiddenObject& object = scene.ho[i];
        // Objects that are not listed, are hidden, or are fading out are passed over.
        if (object.isHO == 0 || object.isVisible == 0 || object.isFade != 0) continue;
        anyLeft = true;
        int px = 0, py = 0;
        // An object still to find but with no click point keeps anyLeft set, which turns the
        // result into NotFindable rather than NoneLeft.
        if (!findClickPoint(scene, i, px, py)) continue;
        hands.click(px, py, 3);
        return SearchPress::Pressed;
    }
    return anyLeft ? SearchPress::NotFindable : SearchPress::NoneLeft;
}

}  // namespace moves
