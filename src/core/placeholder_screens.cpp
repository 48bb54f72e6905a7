#include "core/placeholder_screens.h"

#include <string>

#include "core/game_wide.h"
#include "core/globals.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace placeholder {

namespace {
// Centred on column 640 of the layout and moved left by screenOffsetX: a text 200 wide with an
// offset of 128 starts at 640 - 100 - 128 = 412.
void centred(const std::string& text, int y) {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::drawText(text, static_cast<float>(640 - platform::textWidth(text) / 2 - screenOffsetX),
                       static_cast<float>(y));
}

bool clicked() {
    if (!platform::mouseDown(1)) return false;
    platform::flushMouse();
    return true;
}
}  // namespace

void updatePlaying() {
    if (platform::keyHit(platform::KEY_ESCAPE) || platform::appTerminate()) {
        gameState = 1;
        menuState = 0;
        platform::showMouse();
        return;
    }
    // A click walks on to the next scene through the fade.
    if (clicked()) {
        // Wraps round: scene 85 goes on to scene 0.
        fadeTargetId = (gameLogic->currentSceneID + 1) % 86;
        fadeTargetKind = 0;
        fadeColor = 0;
        Globals::GetInstance()->resetTheFadeEffect();
    }
}

void drawPlaying() {
    centred("Scene " + std::to_string(gameLogic->currentSceneID), 340);
    centred("Click: next scene    Escape: main menu", 400);
}

void inputIntro() {
    if (clicked()) {
        gameState = 2;
        fadeTargetId = 0;
        fadeTargetKind = 0;
        fadeColor = 0;
        Globals::GetInstance()->resetTheFadeEffect();
    }
}

void renderIntro() { centred("The story begins. Click to start.", 360); }

void renderOutro() { centred("The end. Click to return to the menu.", 360); }

int currentDialogID() { return -1; }

void initOutro() {}

}  // namespace placeholder
