// The six-slot inventory bar: slot numbering, drawing, the tooltip, taking an
// object into the hand, paging with the arrows; and the grid of names that
// replaces the bar in hidden-object scenes.
#include <algorithm>
#include <array>

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/texts.h"
#include "gui/gui.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

// The taken object shown in bar position `slot`, or nullptr.
TInventoryObject* objectInSlot(int slot) {
    // Without game logic no slot holds anything.
    if (!gameLogic) return nullptr;
    // The callers pass k + inventoryStart, so slot is a rank from numberInventorySlots, not a bar
    // cell. For example, cell 2 with inventoryStart 3 asks for rank 5. The taken test matters
    // because untaken objects keep a stale inventorySlot.
    for (TInventoryObject& object : gameLogic->InvetoryObject)
        if (object.taken == 1 && object.inventorySlot == slot) return &object;
    return nullptr;
}

// Yields 0 when there is no game logic.
int takenCount() {
    int count = 0;
    if (gameLogic)
        for (const TInventoryObject& object : gameLogic->InvetoryObject) count += object.taken == 1 ? 1 : 0;
    return count;
}

// Centre x of the four name columns and y of the three rows: a grid of twelve names.
constexpr std::array<int, 4> nameColumnX{379, 551, 723, 895};
constexpr std::array<int, 3> nameRowY{691, 713, 735};

}  // namespace

// Taken objects get ranks 0, 1, 2 and so on in container order, so using up an object closes the
// gap behind it. Untaken objects are left as they are.
void TGui::numberInventorySlots() {
    if (!gameLogic) return;
    int slot = 0;
    for (TInventoryObject& object : gameLogic->InvetoryObject)
        if (object.taken == 1) object.inventorySlot = slot++;
}

// The strict inequalities make the border pixels of a cell miss. The first matching cell wins, and
// -1 means the point is outside the bar.
int TGui::slotAt(int mx, int my) const {
    for (int k = 0; k < numberOfSlots; ++k) {
        const int left = posSlot[static_cast<size_t>(k)].X - screenOffsetX, top = posSlot[static_cast<size_t>(k)].Y;
        if (mx > left && mx < left + slotSize && my > top && my < top + slotSize) return k;
    }
    return -1;
}

void TGui::refreshInventoryLabel(int mx, int my) {
    // Cleared every frame, so the tooltip vanishes as soon as the mouse leaves the bar.
    invetoryLabel = "";
    const int k = slotAt(mx, my);
    if (k == -1) return;
    // Ranks are recomputed here too: an interaction may have used an object
    // since the bar was last drawn.
    numberInventorySlots();
    if (const TInventoryObject* object = objectInSlot(k + inventoryStart)) invetoryLabel = object->name;
}

bool TGui::pressInventory(int mx, int my) {
    const int k = slotAt(mx, my);
    // A press on any cell, occupied or empty, is flushed and reported as handled, so pressInPlay
    // stops there.
    if (k != -1) {
        platform::print("ai selectat slotul " + std::to_string(k) + " " + std::to_string(inventoryStart));
        numberInventorySlots();
        if (const TInventoryObject* object = objectInSlot(k + inventoryStart)) {
            objectInHand = object->id;
            platform::print("ai selectat obiectul " + object->name);
            playEffect(&TGameSounds::soundInventory);
        }
        platform::flushMouse();
        return true;
    }

    // Arrows use the inclusive test, unlike the strict slot test. After a press the arrows flush,
    // but the function still returns false.
    if (insideInclusive(rectLeftArrow, mx, my)) {
        inventoryStart = std::max(0, inventoryStart - 1);
        platform::print("inventoryStart: " + std::to_string(inventoryStart));
        platform::flushMouse();
    }
    if (insideInclusive(rectRightArrow, mx, my)) {
        inventoryStart += 1;
        const int count = takenCount();
        platform::print("total: " + std::to_string(count));
        // Paging stops once only the last object is visible. For example, with 5 taken and start
        // 4, the press makes it 5, which is clamped back to 4. With nothing taken, start becomes
        // 0.
        if (inventoryStart > count - 1) inventoryStart = std::max(0, count - 1);
        platform::print("inventoryStart: " + std::to_string(inventoryStart));
        platform::flushMouse();
    }
    return false;
}

void TGui::addInventoryTargets(std::vector<platform::PointerTarget>& out) {
    using Role = platform::PointerTarget::Role;
    numberInventorySlots();
    for (int k = 0; k < numberOfSlots; ++k) {
        if (!objectInSlot(k + inventoryStart)) continue;
        const TVector2& at = posSlot[static_cast<size_t>(k)];
        // Shrinking by one pixel on each side matches the strict interior that slotAt accepts.
        // Only occupied cells become targets.
        out.push_back({at.X - screenOffsetX + 1, at.Y + 1, slotSize - 1, slotSize - 1, Role::InventorySlot});
    }
    auto arrow = [&](const TRect& r, Role role) {
        out.push_back({r.X - screenOffsetX + 1, r.Y + 1, r.Width - 1, r.Height - 1, role});
    };
    if (inventoryStart > 0) arrow(rectLeftArrow, Role::InventoryBack);
    // For example, with start 0 and 7 taken, 0+6<7, so the forward arrow is offered.
    if (inventoryStart + numberOfSlots < takenCount()) arrow(rectRightArrow, Role::InventoryOn);
}

void TGui::drawInventoryBar() {
    numberInventorySlots();
    platform::drawImage(imageInventorySlots, layoutX(362), 673);
    if (gameLogic) {
        for (const TInventoryObject& object : gameLogic->InvetoryObject) {
            if (object.taken != 1) continue;
            // Only ranks inventoryStart to inventoryStart+numberOfSlots-1 are visible. The rank
            // minus start picks the cell position.
            if (object.inventorySlot < inventoryStart || object.inventorySlot >= inventoryStart + numberOfSlots) continue;
            if (object.id < 0 || object.id >= numberOfInventoryPictures) continue;
            const TVector2& at = posSlot[static_cast<size_t>(object.inventorySlot - inventoryStart)];
            platform::drawImage(imageInventoryObject[static_cast<size_t>(object.id)], layoutX(at.X),
                                static_cast<float>(at.Y));
        }
    }
    platform::drawImage(imageLeftArrow, layoutX(292), 679);
    platform::drawImage(imageRightArrow, layoutX(931), 679);

    // The tooltip appears only when no object is in the hand, and it is drawn relative to the
    // mouse.
    if (!invetoryLabel.empty() && objectInHand == -1) {
        const int mx = platform::mouseX(), my = platform::mouseY();
        platform::drawImage(imageTooltip, static_cast<float>(mx - 10), static_cast<float>(my - 25));
        platform::drawText(tr(invetoryLabel), static_cast<float>(mx), static_cast<float>(my - 21));
    }
}

void TGui::drawArrowHighlight(int sceneType) {
    if (sceneType == 2) return;
    // flagUIAnimationName is a name string compared exactly; hidden-object scenes never show the
    // arrow highlight.
    if (flagUIAnimationName == "leftarrow") platform::drawImage(imageLeftArrowMouseOver, layoutX(292), 679);
    if (flagUIAnimationName == "rightarrow") platform::drawImage(imageRightArrowMouseOver, layoutX(931), 679);
}

void TGui::drawGui_objectsName() {
    for (int n = 0; n < 12; ++n) {
        // Entries are read backwards. n=0 shows hiddenObjectList[11] in column 0, row 0, and n=5
        // shows entry 6 in column 1, row 1. An empty name leaves its cell blank.
        const TGuiObject& entry = hiddenObjectList[static_cast<size_t>(11 - n)];
        if (entry.name.empty()) continue;
        const std::string& name = tr(entry.name);
        // The name's translated width centres it on its column.
        const int x = nameColumnX[static_cast<size_t>(n % 4)] - platform::textWidth(name) / 2;
        platform::drawText(name, layoutX(x), static_cast<float>(nameRowY[static_cast<size_t>(n / 4)]));
    }
}
