// One press in an adventure scene: with an object on the cursor the object table
// decides where it goes (back to the bar when nothing takes it); with an empty
// hand the in-place rules run first, then a quest object under the mouse is taken.
#include <algorithm>
#include <string>

#include "core/game_wide.h"
#include "gui/gui.h"
#include "interactions/interactions.h"
#include "interactions/rule_engine.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/table_access.h"
#include "scenes/scene.h"

namespace interactions {

namespace {

bool holds(const std::vector<int>& objects, int object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

bool justSetOneOf(const Conditions& conditions, const Press& press) {
    for (int n : flagsRead(conditions))
        if (press.flagsSet.count(n)) return true;
    return false;
}

bool applies(const UseRule& rule, const Press& press) {
    switch (rule.holding) {
    case Holding::Object:
        if (!holds(rule.objects, objectInHand)) return false;
        break;
    case Holding::AnyObject:
        if (objectInHand == -1) return false;
        break;
    case Holding::HeldAtPress:
        if (!holds(rule.objects, press.heldAtPress)) return false;
        break;
    case Holding::SetComplete:
        // Only in the press that has just put a part of the set in, so it fires once.
        if (!justSetOneOf(rule.conditions, press)) return false;
        break;
    }
    return rule.where.contains(press.mouseX, press.mouseY) && allHold(rule.conditions);
}

void useHeldObject(Press& press) {
    for (const UseRule& rule : useRules()) {
        if (rule.scene != press.scene.sceneID || !applies(rule, press)) continue;
        run(rule.effects, press);
        if (press.stopped) return;
    }
    // Whatever happened, the object goes back to the bar: a wrong place says nothing.
    objectInHand = -1;
    platform::flushMouse();
}

const PickupRule* pickupRuleFor(int questObject) {
    for (const PickupRule& rule : pickupRules())
        if (rule.questObject == questObject) return &rule;
    return nullptr;
}

bool underMouse(const TQuestObject& object, int mx, int my) {
    const int left = object.PosX - screenOffsetX;
    return mx > left && mx < left + object.imgWidth && my > object.PosY && my < object.PosY + object.imgHeight;
}

void takeQuestObject(Press& press) {
    TGameLogic& logic = *gameLogic;
    for (const TQuestObject& object : press.scene.qo) {
        TLogicObjects* row = rowAt(logic.logicObject, logic.numberOfLogicObjects, object.Id);
        if (!row || row->isAlive != 1 || !underMouse(object, press.mouseX, press.mouseY)) continue;

        press.object = &object;
        const PickupRule* special = pickupRuleFor(object.Id);
        if (special) {
            run(special->before, press);
            if (press.stopped) return;  // refused: it stays in the scene
        }
        row->isAlive = 0;
        if (object.InvetoryID != -1) {
            press.gui.showMsgBox(object.InvetoryID);
            if (TInventoryObject* item = rowAt(logic.InvetoryObject, logic.numberOfInventoryObjects, object.InvetoryID))
                item->taken = 1;
            guiMode = 4;
        } else {
            platform::print("nu am ce poza sa arat!");
        }
        playEffect(&TGameSounds::soundGrab);
        platform::print("Ai luat obiectul " + std::to_string(object.Id));
        logic.updateTheHintSystem(object.InvetoryID);
        if (special) run(special->after, press);
        platform::flushMouse();
        return;
    }
}

void useEmptyHand(Press& press) {
    for (const HandRule& rule : handRules()) {
        if (rule.scene != press.scene.sceneID) continue;
        if (!rule.where.contains(press.mouseX, press.mouseY) || !allHold(rule.conditions)) continue;
        run(rule.effects, press);
        if (press.stopped) return;
    }
    // Nothing taken: the press stays for the interface.
    takeQuestObject(press);
}

}  // namespace

void checkClickInScene(TGui& gui, TScene& scene) {
    if (!gameLogic) return;
    if (fadeState == 1 || !platform::mouseDown(1) || guiMode != 0) return;
    // The press that closes the hint's picture is the interface's alone.
    if (gui.isHintSpoofPlaying == 1) return;
    if (scene.sceneType != 0 && scene.sceneType != 3) return;
    Press press(gui, scene);
    press.mouseX = platform::mouseX();
    press.mouseY = platform::mouseY();
    press.heldAtPress = objectInHand;
    if (objectInHand != -1) useHeldObject(press);
    else useEmptyHand(press);
}

}  // namespace interactions
