// Scene input: the close request and Escape, the cursor, the inventory tooltip,
// and one press routed to the open overlay or, in play, to the HUD, the bar, the
// crystal, travel through hotspots and the hidden-object search. A handler that
// acts flushes the mouse so that nothing after it sees the press again.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "gui/gui.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

namespace {

void startFade(int target, int kind) {
    fadeTargetId = target;
    fadeTargetKind = kind;
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
}

bool strictlyInside(int x, int y, const THotspot& h) {
    const int left = h.posX - screenOffsetX;
    return x > left && x < left + h.width && y > h.posY && y < h.posY + h.height;
}

}  // namespace

bool TGui::escapeOpensMenu() {
    if (!platform::keyDown(platform::KEY_ESCAPE)) return false;
    platform::flushKeys();
    // During a fade the key is spent without opening anything.
    if (fadeState != 0) return false;
    guiMode = 6;
    playEffect(&TGameSounds::soundClick);
    return true;
}

void TGui::checkInput(TScene& scene) {
    if (platform::appTerminate() && gameLogic) {
        if (gameLogic->currentSceneType == 2) guiMode = 9;
        else if (gameLogic->currentSceneType == 0 || gameLogic->currentSceneType == 3) guiMode = 8;
    }

    if (escapeOpensMenu()) return;

    const int mx = platform::mouseX(), my = platform::mouseY();
    flagNav = -1;
    chooseCursor(scene, mx, my);
    if (scene.sceneType != 2) refreshInventoryLabel(mx, my);

    if (!platform::mouseDown(1) || fadeState == 1) return;
    if (isHintSpoofPlaying == 1) {
        isHintSpoofPlaying = 0;
        platform::flushMouse();
        return;
    }
    switch (guiMode) {
    case 7:
        if (story) story->dialogPressed();
        else platform::flushMouse();
        break;
    case 0: pressInPlay(scene, mx, my); break;
    case 1: pressMap(mx, my); break;
    case 2: pressJournal(mx, my); break;
    case 4: pressMessageBox(scene, mx, my); break;
    case 6: pressInGameMenu(mx, my); break;
    case 8:
    case 9: pressQuitQuestion(mx, my); break;
    case 10: pressSaveFailure(mx, my); break;
    default: break;
    }
}

bool TGui::pressHudButtons(int mx, int my) {
    // The map and the menu leave the press alive; the overlays they open ignore it.
    if (insideStrict(rectButtonMap, mx, my)) {
        guiMode = 1;
        playEffect(&TGameSounds::soundOpenMap);
        return true;
    }
    if (insideStrict(rectButtonJournal, mx, my)) {
        openJournal();
        return true;
    }
    if (insideStrict(rectButtonMenu, mx, my)) {
        guiMode = 6;
        playEffect(&TGameSounds::soundClick);
        return true;
    }
    return false;
}

void TGui::pressInPlay(TScene& scene, int mx, int my) {
    if (pressHudButtons(mx, my)) return;

    if (scene.sceneType == 0 || scene.sceneType == 3) {
        if (scene.sceneType == 0) pressCrystalInAdventure(scene, mx, my);
        if (pressInventory(mx, my)) return;
    }

    // A second press while the spark plays moves it without restarting its frames.
    flagCursorAnimation = 1;
    cursorSparkAnimationPosX = mx - 32;
    cursorSparkAnimationPosY = my - 10;

    travelThroughHotspots(scene, mx, my);

    if (scene.sceneType == 3) pressCrystalInTimeScene(scene, mx, my);
    if (scene.sceneType == 2) {
        pressCrystalInHiddenObjectScene(scene, mx, my);
        scene.resolveHiddenObjectClick(cursorImage);
    }
}

void TGui::travelThroughHotspots(TScene& scene, int mx, int my) {
    if (!gameLogic) return;
    for (size_t i = 0; i < scene.sceneHotspot.size(); ++i) {
        const THotspot& hotspot = scene.sceneHotspot[i];
        if (!strictlyInside(mx, my, hotspot)) continue;

        int sceneTarget = -1, minigameTarget = -1;
        if (hotspot.hotspotType == 2) {
            sceneTarget = hotspot.jumpTo;
            platform::print("ar trebui sa incarc scena " + std::to_string(sceneTarget));
            if (gameLogic->isSceneOpen(sceneTarget) != 1) {
                platform::flushMouse();
                sceneTarget = -1;
                platform::print("e inchisa");
            } else {
                scene.blackLabelActive = 0;
                blackLabelActive = 0;
                playEffect(&TGameSounds::soundSteps);
            }
        } else if (hotspot.hotspotType == 3) {
            minigameTarget = hotspot.jumpToMinigame;
            if (gameLogic->isMinigameOpen(minigameTarget) != 1) {
                platform::flushMouse();
                minigameTarget = -1;
            } else {
                scene.blackLabelActive = 0;
                blackLabelActive = 0;
            }
        }

        scene.clickOnHotspot(static_cast<int>(i));
        flagCursorAnimation = 0;

        if (sceneTarget != -1 || minigameTarget != -1) {
            startFade(sceneTarget != -1 ? sceneTarget : minigameTarget, sceneTarget != -1 ? 0 : 1);
            gameLogic->previousScene = scene.sceneID;
            return;
        }
    }
}
