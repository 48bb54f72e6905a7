// The message boxes of guiMode 4: the object-found box with its OK button, and
// the tutorial boxes, which lead into the opening dialogue and the time dialogue.
// A dialogue or the journal that the press finding an object also opens waits
// behind the found box and opens with its OK, so the player sees both in turn.
#include <array>

#include "core/game_wide.h"
#include "core/texts.h"
#include "core/globals.h"
#include "gui/gui.h"
#include "gui/press_areas.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

namespace {

constexpr std::array<TVector2, TGui::numberOfTutorials> tutorialPositions{
    {{181, 593}, {152, 483}, {223, 477}, {614, 485}, {730, 430}, {548, 459}, {652, 459}, {652, 459}}};

// After box 6 the opening dialogue starts; after box 7 the time dialogue.
constexpr int lastOpeningTutorial = 7;
constexpr int openingDialogue = 0;
constexpr int timeDialogue = 10;

const TInventoryObject* inventoryRecord(int id) {
    if (!gameLogic || id < 0 || id >= static_cast<int>(gameLogic->InvetoryObject.size())) return nullptr;
    return &gameLogic->InvetoryObject[static_cast<size_t>(id)];
}

void startDialogue(int firstLine) {
    if (story) story->showDialog(firstLine);
    else guiMode = 0;  // no story to tell: back to play rather than a box that never closes
}

}  // namespace

void TGui::pressMessageBox(const TScene& scene, int mx, int my) {
    if (flagMsgType == 0) {
        if (!pressarea::foundBoxOk.contains(mx, my)) return;
        guiMode = overlayAfterBox;
        overlayAfterBox = 0;
        hideMsgBox();
        platform::flushMouse();
        // A reward found in a hidden-object scene ends the visit there.
        if (scene.sceneType != 0 && scene.sceneType != 3 && gameLogic) {
            fadeTargetId = gameLogic->previousScene;
            fadeTargetKind = 0;
            fadeColor = 0;
            Globals::GetInstance()->resetTheFadeEffect();
        }
    } else if (flagMsgType == 1) {
        currentTutorial += 1;
        platform::flushMouse();
        if (currentTutorial == lastOpeningTutorial) startDialogue(openingDialogue);
        else if (currentTutorial == lastOpeningTutorial + 1) startDialogue(timeDialogue);
    }
}

void TGui::openOverlay(int mode) {
    if (guiMode == 4 && flagMsgType == 0) overlayAfterBox = mode;
    else guiMode = mode;
}

void TGui::drawMessageBox() {
    if (flagMsgType == 0) {
        platform::drawImage(imageMsgItemFound, layoutX(471), 226);
        if (const TInventoryObject* object = inventoryRecord(objectFoundIconId)) {
            if (object->id >= 0 && object->id < numberOfInventoryPictures)
                platform::drawImage(imageInventoryObject[static_cast<size_t>(object->id)], layoutX(606), 312);
            platform::drawText(tr(object->name), layoutX(616), 251);
        }
    } else if (flagMsgType == 1 && currentTutorial >= 0 && currentTutorial < numberOfTutorials) {
        const TVector2& at = tutorialPositions[static_cast<size_t>(currentTutorial)];
        platform::drawImage(imageTutorialBox[static_cast<size_t>(currentTutorial)], layoutX(at.X),
                            static_cast<float>(at.Y));
    }
}
