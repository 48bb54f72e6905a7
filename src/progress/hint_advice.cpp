// Choosing what the hint shows: the spot in this scene, or the scene to go to.

#include "progress/hint_advice.h"

#include "progress/game_logic.h"
#include "progress/table_access.h"

namespace {

// rowAt is bounded by numberOfInventoryObjects. When no row is found, the name is an empty string
// and the hint line is still printed with a blank name.
std::string objectName(const TGameLogic& g, int objectId) {
    const TInventoryObject* object = rowAt(g.InvetoryObject, g.numberOfInventoryObjects, objectId);
    return object ? object->name : std::string();
}

// Step 0 of the walkthrough gives "929;489".
std::string spot(const THintSystem& step) {
    return std::to_string(step.screenPosX) + ";" + std::to_string(step.screenPosY);
}

}  // namespace

// The loop stops at whichever is smaller, the stored count or the vector's real size, so a count
// larger than the loaded vector cannot index past its end.
int firstPendingHintStep(const TGameLogic& g) {
    for (int i = 0; i < g.numberOfLogicHints && i < static_cast<int>(g.logicHint.size()); ++i)
        if (g.logicHint[i].status == 0) return i;
    return -1;
}

// The whole vector is counted regardless of numberOfLogicHints. Any status other than 1 is not
// counted as done.
int hintStepsDone(const TGameLogic& g) {
    int done = 0;
    for (const THintSystem& step : g.logicHint) done += step.status == 1 ? 1 : 0;
    return done;
}

// Step 0, at scene 1 "Car", gives two results. If currentSceneID is 1, the hint is a puff at
// 929,489 with "Search for the: Chisel at: 929;489". Otherwise it is a Destination to scene 1 with
// picture ".../hint/1.png", plus a second line naming the object.
HintAdvice adviseHint(const TGameLogic& g) {
    HintAdvice advice;
    advice.step = firstPendingHintStep(g);
    if (advice.step < 0) return advice;

    // The index is in range, because firstPendingHintStep never returns more than size()-1.
    const THintSystem& step = g.logicHint[advice.step];
    if (step.sceneLocationId == g.currentSceneID) {
        advice.atPlace = true;
        advice.shows = HintShows::Puff;
        advice.spotX = step.screenPosX;
        advice.spotY = step.screenPosY;
        // objectId -1 marks a step with no object, so no name lookup is made.
        if (step.objectId == -1)
            advice.consoleLines.push_back("nu e nimic de cautat. coordonate:  " + spot(step));
        else
            advice.consoleLines.push_back("Search for the: " + objectName(g, step.objectId) +
                                          " at: " + spot(step));
        return advice;
    }

    advice.shows = HintShows::Destination;
    advice.destinationScene = step.sceneLocationId;
    advice.consoleLines.push_back("You should go to: " + step.sceneLocationName);
    advice.destinationPicture =
        "zip::graphics.zip//graphics/gui/hint/" + std::to_string(step.sceneLocationId) + ".png";
    if (step.objectId != -1)
        advice.consoleLines.push_back("And search for the: " + objectName(g, step.objectId));
    return advice;
}

// The scan runs from the last entry down. If entries 3 and 11 are visible, it returns 11.
int hiddenObjectToFlash(const std::array<TGuiObject, 12>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (list[static_cast<size_t>(i)].isVisible == 1) return i;
    return -1;
}

HintAdvice adviseHintInScene(const TGameLogic& g, int sceneType, const std::array<TGuiObject, 12>& list) {
    // Type 0 gets the full walkthrough advice. Other types still record the pending step, so
    // describeHint can print "step N".
    if (sceneType == 0) return adviseHint(g);
    HintAdvice advice;
    advice.step = firstPendingHintStep(g);
    // Only type 2 can flash an object. Any other type returns with shows left at Nothing.
    if (sceneType != 2) return advice;
    advice.hiddenEntry = hiddenObjectToFlash(list);
    if (advice.hiddenEntry >= 0) advice.shows = HintShows::HiddenObject;
    return advice;
}

std::string describeHint(const TGameLogic& g, const HintAdvice& advice, const std::array<TGuiObject, 12>& list) {
    std::string out = advice.step < 0 ? std::string() : "step " + std::to_string(advice.step) + " ";
    // A null step when step is -1 is what removes the "step N" prefix and the object suffix.
    const THintSystem* step = advice.step < 0 ? nullptr : &g.logicHint[static_cast<size_t>(advice.step)];
    auto withObject = [&](std::string text) {
        if (step && step->objectId != -1) text += " search \"" + objectName(g, step->objectId) + "\"";
        return text;
    };
    switch (advice.shows) {
    case HintShows::Nothing: return out + "none";
    case HintShows::Puff:
        return out + withObject("puff " + std::to_string(advice.spotX) + " " + std::to_string(advice.spotY));
    case HintShows::Destination:
        // step is not null here, because adviseHint only picks Destination after a pending step is
        // found.
        return out + withObject("go " + std::to_string(advice.destinationScene) + " \"" + step->sceneLocationName + "\"");
    case HintShows::HiddenObject:
        return out + "flash " + std::to_string(advice.hiddenEntry) + " \"" +
               list[static_cast<size_t>(advice.hiddenEntry)].name + "\"";
    }
    // Only reached for a value outside the four listed cases.
    return out;
}
