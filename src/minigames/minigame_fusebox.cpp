/*
 * Runs the fusebox from a table that gives each button's pressed picture and its bulb's picture
 * and spot. checkInput maps a click in the button row to an index, marks that button pressed and
 * hands it to checkButtons. checkButtons compares the index with the next entry of order, and
 * buttonsStatus counts the right presses so far. A wrong press resets everything. After each
 * click, every pressed button lights its bulb, and render draws the pressed buttons and lit bulbs
 * over the background.
 */
#include "minigames/minigame_fusebox.h"

#include <string>

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "platform/platform.h"

namespace {

const char* const folder = "graphics/levels/minigames/5/";

struct ButtonRow {
    const char* buttonFile;
    int buttonX, buttonY;
    const char* bulbFile;
    int bulbX, bulbY;
};

// Bulbs 4 and 5 sit at 643 and 672 whatever their file names say.
constexpr std::array<ButtonRow, TMiniGameFusebox::numberOfButtons> buttons{{
    {"btn_547_461.jpg", 547, 461, "s_527_157.jpg", 527, 157},
    {"btn_571_460.jpg", 571, 460, "s_557_157.jpg", 557, 157},
    {"btn_595_461.jpg", 595, 461, "s_585_157.jpg", 585, 157},
    {"btn_620_462.jpg", 620, 462, "s_614_157.jpg", 614, 157},
    {"btn_645_461.jpg", 645, 461, "s_627_157.jpg", 643, 157},
    {"btn_668_461.jpg", 668, 461, "s_643_157.jpg", 672, 157},
    {"btn_692_461.jpg", 692, 461, "s_698_157.jpg", 698, 157},
    {"btn_716_462.jpg", 716, 462, "s_728_157.jpg", 728, 157},
}};

// The row of buttons answers presses strictly inside this box, 24 pixels a button.
constexpr int rowLeft = 547, rowRight = 740, rowTop = 451, rowBottom = 509, buttonPitch = 24;

}  // namespace

void TMiniGameFusebox::reset() {
    buttonPressed.fill(0);
    becAprins.fill(0);
    buttonsStatus = 0;
    isFinished = 0;
}

void TMiniGameFusebox::init() {
    reset();
    isFinished = 0;
    isAbandon = 0;
    buttonsStatus = 0;
    showHelp = 0;
}

void TMiniGameFusebox::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame5.jpg", std::string(folder) + "help.png");
    for (size_t i = 0; i < buttons.size(); ++i) {
        imageButton[i] = loadMinigamePicture(std::string(folder) + buttons[i].buttonFile, 0);
        imageBec[i] = loadMinigamePicture(std::string(folder) + buttons[i].bulbFile, 0);
    }
}

void TMiniGameFusebox::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageButton) image.reset();
    for (auto& image : imageBec) image.reset();
}

// For example, from a fresh start, pressing 4 matches order[0] and moves buttonsStatus to 1.
// Pressing 4 again then meets order[1], which is 0, so every button and bulb goes back up.
void TMiniGameFusebox::checkButtons(int index) {
    isFinished = 0;
    if (index != order[static_cast<size_t>(buttonsStatus)]) {
        reset();
        return;
    }
    // On the eighth right press buttonsStatus stays at 7, so order is never read past its end.
    if (buttonsStatus == numberOfButtons - 1)
        isFinished = 1;
    else
        ++buttonsStatus;
}

void TMiniGameFusebox::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (showHelp == 1) {
        showHelp = 0;
        return;
    }
    if (mouseOverAbandon == 1 && held == -1) {
        isAbandon = 1;
        return;
    }
    objectInHand = -1;
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    const int left = rowLeft - screenOffsetX;
    if (x > left && x < rowRight - screenOffsetX && y > rowTop && y < rowBottom) {
        // Integer division by the 24-pixel pitch: a click 10 pixels right of the row's left edge
        // gives button 0, and one 30 pixels in gives 1. The far end, 192 pixels in, gives 8, which
        // the next test drops.
        const int button = (x - left) / buttonPitch;
        platform::print("tmpButonApasat: " + std::to_string(button));
        if (button < numberOfButtons) {
            // The press is marked before it is judged, so the reset inside checkButtons clears a
            // wrong press and leaves nothing lit.
            buttonPressed[static_cast<size_t>(button)] = 1;
            checkButtons(button);
            if (gameSounds) playMinigameEffect(gameSounds->soundClickOnButtonMg);
            platform::flushMouse();
        }
    }
    // Bulbs follow the pressed flags; reset is the only place they go dark again.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttonPressed[i] == 1) becAprins[i] = 1;
}

void TMiniGameFusebox::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    // Only pressed buttons and lit bulbs get their own pictures; the rest stay as the background
    // shows them.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttonPressed[i] == 1)
            platform::drawImage(imageButton[i], layoutX(buttons[i].buttonX), static_cast<float>(buttons[i].buttonY));
    for (size_t i = 0; i < buttons.size(); ++i)
        if (becAprins[i] == 1)
            platform::drawImage(imageBec[i], layoutX(buttons[i].bulbX), static_cast<float>(buttons[i].bulbY));
    renderHelp();
}
