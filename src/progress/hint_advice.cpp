// Choosing what the hint shows: the spot in this scene, or the scene to go to.

#include "progress/hint_advice.h"

#include "progress/game_logic.h"
#include "progress/table_access.h"

namespace {

std::string objectName(const TGameLogic& g, int objectId) {
    const TInventoryObject* object = rowAt(g.InvetoryObject, g.numberOfInventoryObjects, objectId);
    return object ? object->name : std::string();
}

std::string spot(const THintSystem& step) {
    return std::to_string(step.screenPosX) + ";" + std::to_string(step.screenPosY);
}

}  // namespace

int firstPendingHintStep(const TGameLogic& g) {
    for (int i = 0; i < g.numberOfLogicHints && i < static_cast<int>(g.logicHint.size()); ++i)
        if (g.logicHint[i].status == 0) return i;
    return -1;
}

HintAdvice adviseHint(const TGameLogic& g) {
    HintAdvice advice;
    advice.step = firstPendingHintStep(g);
    if (advice.step < 0) return advice;

    const THintSystem& step = g.logicHint[advice.step];
    if (step.sceneLocationId == g.currentSceneID) {
        advice.atPlace = true;
        advice.spotX = step.screenPosX;
        advice.spotY = step.screenPosY;
        if (step.objectId == -1)
            advice.consoleLines.push_back("nu e nimic de cautat. coordonate:  " + spot(step));
        else
            advice.consoleLines.push_back("Search for the: " + objectName(g, step.objectId) +
                                          " at: " + spot(step));
        return advice;
    }

    advice.consoleLines.push_back("You should go to: " + step.sceneLocationName);
    advice.destinationPicture =
        "zip::graphics.zip//graphics/gui/hint/" + std::to_string(step.sceneLocationId) + ".png";
    if (step.objectId != -1)
        advice.consoleLines.push_back("And search for the: " + objectName(g, step.objectId));
    return advice;
}
