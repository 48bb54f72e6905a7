/*
 * Stands in for an unbuilt puzzle. Each frame, updateMinigame first lets completeMinigameWhenDone
 * finish the puzzle and returns if it did. Otherwise a press of button 1 in the back area flushes
 * the mouse and starts a fade to previousScene. drawMinigame paints a dark full screen with the
 * puzzle's number, the instructions and the Back box, all shifted by the same screenOffsetX as the
 * press test.
 */
#include "game/placeholder_screens.h"

#include <string>

#include "core/game_wide.h"
#include "core/globals.h"
#include "game/game.h"
#include "gui/gui.h"
#include "minigames/minigame_finish.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace placeholder {

void updateMinigame() {
    // The skip crystal already works here: it completes the puzzle as solving will.
    if (gameApp && gameApp->myGui &&
        completeMinigameWhenDone(*gameApp->myGui, gameLogic->currentSceneID, 0))
        return;
    // The back area every puzzle has at the bottom middle, raised to show above the bar.
    const int x = platform::mouseX(), y = platform::mouseY();
    // The press area runs from x 484 to 796, less screenOffsetX, and from y 560 to 662, so it is
    // taller than the 46-pixel box drawn from y 560; with offset 0, a press at 640, 600 hits it.
    const bool inBackArea = x > 484 - screenOffsetX && x < 796 - screenOffsetX && y > 560 && y < 662;
    if (!platform::mouseDown(1) || !inBackArea) return;
    platform::flushMouse();
    fadeTargetId = gameLogic->previousScene;
    fadeTargetKind = 0;
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
}

void drawMinigame() {
    platform::setColor(30, 30, 40);
    platform::setAlpha(1);
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()),
                       static_cast<float>(platform::graphicsHeight()));
    platform::setColor(255, 255, 255);
    const std::string text = "Puzzle " + std::to_string(gameLogic->currentSceneID) +
                             " is not built yet.";
    // Centred on 640 by taking off half the text's width, then the offset.
    platform::drawText(text, static_cast<float>(640 - platform::textWidth(text) / 2 - screenOffsetX), 330);
    const std::string how = "Leave it with Back, or skip it with the full yellow crystal.";
    platform::drawText(how, static_cast<float>(640 - platform::textWidth(how) / 2 - screenOffsetX), 370);
    platform::setColor(60, 56, 80);
    platform::drawRect(static_cast<float>(484 - screenOffsetX), 560, 312, 46);
    platform::setColor(255, 255, 255);
    const std::string back = "Back";
    platform::drawText(back, static_cast<float>(640 - platform::textWidth(back) / 2 - screenOffsetX), 568);
}

}  // namespace placeholder
