// Drawing the interface over the scene: the HUD first, then the overlay of the
// current mode, then the navigation cursor.
#include <span>

#include "core/game_wide.h"
#include "core/texts.h"
#include "gui/gui.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

// Opaque white with alpha blending, the state the other draws expect and put back after using
// Light blending.
void resetDrawing() {
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
}

}  // namespace

void TGui::draw(int mode, int sceneType) {
    resetDrawing();
    // The dialogue (mode 7) is drawn without the HUD under it.
    if (mode != 7) drawGui_base(mode, sceneType);

    switch (mode) {
    case 0:
        drawJournalSignal();
        drawHintEffects();
        // The held object follows the mouse with its corner 38 pixels up and left; ids outside the
        // 96 pictures draw nothing.
        if (objectInHand >= 0 && objectInHand < numberOfInventoryPictures) {
            platform::drawImage(imageInventoryObject[static_cast<size_t>(objectInHand)],
                                static_cast<float>(platform::mouseX() - 38),
                                static_cast<float>(platform::mouseY() - 38));
        }
        // Only hidden-object scenes show the objects' names and the hint flash.
        if (sceneType == 2) {
            drawGui_objectsName();
            drawHintFlash();
        }
        break;
    case 1: drawMap(); break;
    case 2: drawJournal(); break;
    case 4: drawMessageBox(); break;
    case 6:
    case 8:
    case 9: drawInGameMenu(mode); break;
    case 10: drawSaveFailure(); break;
    case 7:
        // Without a story nothing is drawn for the dialogue.
        if (story) story->drawDialog(screenOffsetX, imageDialog, std::span<const platform::ImagePtr>(imageDialogChar));
        break;
    default: break;
    }
    // The save notice comes after every overlay, and the cursor comes last of all.
    drawSaveNotice();

    drawGui_cursor(mode, sceneType);
}

void TGui::drawGui_base(int mode, int sceneType) {
    resetDrawing();
    // The board goes first, so the puzzle's back area and the bar are drawn over it.
    platform::drawImage(imageInventoryBoard, layoutX(235), 606);
    // A puzzle's back area reaches down over the board: show it there.
    if (sceneType == 1) platform::drawImage(imageMinigameBack, layoutX(485), 594);
    // Hidden-object scenes (type 2) draw no inventory bar.
    if (sceneType == 0 || sceneType == 1 || sceneType == 3) drawInventoryBar();

    platform::drawImage(imageMenuAndHint, layoutX(109), 585);
    platform::drawImage(imageBusola, layoutX(203), 616, animBusolaCurrentFrame);
    platform::drawImage(imageJournal, layoutX(127), 622, animJournalCurrentFrame);

    // The crystals come after the compass and journal pictures, and the hover glows after the
    // crystals, so each glow lies on top.
    drawCrystalArea(sceneType);
    if (sceneType == 1) drawMinigameButtons();

    if (flagUIAnimationName == "buttonmenu") {
        platform::drawImage(imageMenuAnimation, layoutX(169), 735, animButtonMenuCurrentFrame);
    } else if (flagUIAnimationName == "buttonhint") {
        // A time scene's label under the crystal has no glow of its own.
        if (sceneType == 1)
            platform::drawImage(imageSkipAnimation, layoutX(1055), 733, animButtonSkipCurrentFrame);
        else if (sceneType == 0 || sceneType == 2)
            platform::drawImage(imageHintAnimation, layoutX(1055), 733, animButtonHintCurrentFrame);
    } else if (flagUIAnimationName == "leftarrow" || flagUIAnimationName == "rightarrow") {
        drawArrowHighlight(sceneType);
    }

    // The spark uses additive light blending; the blend goes back to alpha for the label drawn
    // after it.
    if (flagCursorAnimation == 1) {
        platform::setBlend(platform::Blend::Light);
        platform::drawImage(imageCursorSpark, static_cast<float>(cursorSparkAnimationPosX),
                            static_cast<float>(cursorSparkAnimationPosY), animCursorSparkCurrentFrame);
        platform::setBlend(platform::Blend::Alpha);
    }

    drawBlackLabel();
}

void TGui::drawBlackLabel() {
    if (blackLabelActive != 1) return;
    platform::drawImage(blackLabel, layoutX(140), 100);
    const std::string& text = tr(textToDisplay);
    // The text is translated before it is measured, so the centring follows the translated width:
    // a width of 300 gives layoutX(490).
    platform::drawText(text, layoutX(640 - platform::textWidth(text) / 2), 105);
}
