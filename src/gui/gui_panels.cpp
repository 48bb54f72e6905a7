// The panels that come with their own features and are not built yet: the map,
// the journal book, the crystals with their hints, and the in-game menu with its
// quit questions. Their modes already route here. Until each panel is written it
// shows a plain board: the map closes on its button, the journal on a press, and
// the in-game menu and the quit question offer the way back to the game or to the
// main menu, so the player is never stuck.
#include <string>

#include "core/game_wide.h"
#include "gui/gui.h"
#include "platform/platform.h"

namespace {

// The plain board's buttons, in layout coordinates.
const TRect firstButton{490, 360, 300, 56};
const TRect secondButton{490, 440, 300, 56};

void drawBoard(const std::string& title) {
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.6f);
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()),
                       static_cast<float>(platform::graphicsHeight()));
    platform::setColor(40, 34, 52);
    platform::setAlpha(1);
    platform::drawRect(static_cast<float>(390 - screenOffsetX), 250, 500, 290);
    platform::setColor(255, 255, 255);
    platform::drawText(title, static_cast<float>(640 - platform::textWidth(title) / 2 - screenOffsetX), 280);
}

void drawButton(const TRect& rect, const std::string& label) {
    platform::setColor(90, 76, 120);
    platform::drawRect(static_cast<float>(rect.X - screenOffsetX), static_cast<float>(rect.Y),
                       static_cast<float>(rect.Width), static_cast<float>(rect.Height));
    platform::setColor(255, 255, 255);
    platform::drawText(label, static_cast<float>(rect.X + rect.Width / 2 - platform::textWidth(label) / 2 - screenOffsetX),
                       static_cast<float>(rect.Y + 12));
}

bool pressed(const TRect& rect, int x, int y) {
    if (!platform::mouseDown(1) || !insideStrict(rect, x, y)) return false;
    platform::flushMouse();
    return true;
}

void closeOnPress() {
    if (!platform::mouseDown(1)) return;
    platform::flushMouse();
    guiMode = 0;
}

// Saving comes with the player profiles; until then leaving does not save.
void leaveForMainMenu() {
    guiMode = 0;
    objectInHand = -1;
    gameState = 1;
    menuState = 0;
    platform::showMouse();
}

}  // namespace

void TGui::pressCrystalInAdventure(TScene&, int, int) {}
void TGui::pressCrystalInTimeScene(TScene&, int, int) {}
void TGui::pressCrystalInHiddenObjectScene(TScene&, int, int) {}
// The compass leaves its press alive, so a button held on it would close a
// board that closed on any press: the map board closes on its own button.
void TGui::pressMap(int x, int y) {
    if (pressed(firstButton, x, y)) guiMode = 0;
}
void TGui::pressJournal(int, int) { closeOnPress(); }

void TGui::pressInGameMenu(int x, int y) {
    if (pressed(firstButton, x, y)) guiMode = 0;
    else if (pressed(secondButton, x, y)) leaveForMainMenu();
}

void TGui::pressQuitQuestion(int x, int y) {
    if (pressed(firstButton, x, y)) leaveForMainMenu();
    else if (pressed(secondButton, x, y)) guiMode = 0;
}

void TGui::updatePanels(float, int, int) {}

void TGui::drawCrystalArea(int) {}
void TGui::drawPlayEffects() {}
void TGui::drawHintFlash() {}

void TGui::drawMap() {
    drawBoard("The map is not drawn yet.");
    drawButton(firstButton, "Close");
}

void TGui::drawJournal() {
    drawBoard("The journal is not written yet.");
    platform::drawText("Click to close.", static_cast<float>(560 - screenOffsetX), 380);
}

void TGui::drawInGameMenu(int mode) {
    if (mode == 6) {
        drawBoard("Menu");
        drawButton(firstButton, "Back to the game");
        drawButton(secondButton, "Main menu");
    } else {
        drawBoard("Leave for the main menu?");
        drawButton(firstButton, "Yes");
        drawButton(secondButton, "No");
    }
}
