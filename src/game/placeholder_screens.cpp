#include "game/placeholder_screens.h"

#include <string>

#include "core/game_wide.h"
#include "core/globals.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace placeholder {

void updateMinigame() {
    if (!platform::mouseDown(1)) return;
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
                             " is not built yet. Click to go back.";
    platform::drawText(text, static_cast<float>(640 - platform::textWidth(text) / 2 - screenOffsetX), 360);
}

}  // namespace placeholder
