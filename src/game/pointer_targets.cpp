/*
 * Picks the pointer targets of the screen in front: the menu's in gameState 1, the interface's
 * over the current scene in gameState 2 while fadeState is 0, and none otherwise.
 */
#include "game/pointer_targets.h"

#include "core/game_wide.h"
#include "game/game.h"
#include "gui/gui.h"
#include "menus/menu.h"
#include "progress/game_logic.h"

std::vector<platform::PointerTarget> pointerTargetsNow() {
    if (!gameApp) return {};
    if (gameState == 1 && gameApp->myMenu) return gameApp->myMenu->pointerTargets();
    if (gameState == 2 && fadeState == 0 && gameApp->myGui && gameLogic)
        return gameApp->myGui->pointerTargets(gameApp->myScene.get(), gameLogic->currentSceneType);
    return {};
}
