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
                             " is not built yet. Click to go back, or skip it with the full yellow crystal.";
    platform::drawText(text, static_cast<float>(640 - platform::textWidth(text) / 2 - screenOffsetX), 360);
}

}  // namespace placeholder
