// The cursor shape: what lies under the mouse in play picks one of seven
// navigation cursors (-1 leaves the plain arrow, which the frame loop draws).
#include "core/game_wide.h"
#include "gui/gui.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

namespace {

bool strictlyInside(int x, int y, int left, int top, int width, int height) {
    left -= screenOffsetX;
    return x > left && x < left + width && y > top && y < top + height;
}

bool minigameOpen(int id) {
    return id >= 0 && id < static_cast<int>(gameLogic->logicMinigame.size()) &&
           gameLogic->logicMinigame[static_cast<size_t>(id)].sceneOpen == 1;
}

bool logicHotspotActive(int id) {
    return id >= 0 && id < static_cast<int>(gameLogic->logicHotspot.size()) &&
           gameLogic->logicHotspot[static_cast<size_t>(id)].isActive == 1;
}

bool questObjectAlive(int id) {
    return id >= 0 && id < static_cast<int>(gameLogic->logicObject.size()) &&
           gameLogic->logicObject[static_cast<size_t>(id)].isAlive == 1;
}

struct NavCursor {
    platform::ImagePtr TGui::*picture;
    int dx, dy;  // where the picture's corner lies from the mouse
};

constexpr NavCursor navCursors[7] = {
    {&TGui::imageNav0, -36, -52},      {&TGui::imageNav1, -66, -37},     {&TGui::imageNav2, -36, -37},
    {&TGui::imageNav3, -66, -52},      {&TGui::imageNavAction, -24, -22}, {&TGui::imageNavGrab, -26, -32},
    {&TGui::imageNavObserve, -32, -32}};

}  // namespace

int navigationCursorAt(const TScene& scene, int mx, int my) {
    int cursor = -1;
    for (const THotspot& hotspot : scene.sceneHotspot) {
        if (!strictlyInside(mx, my, hotspot.posX, hotspot.posY, hotspot.width, hotspot.height)) continue;
        if (hotspot.hotspotType == 2) {
            if (gameLogic->isSceneOpen(hotspot.jumpTo) == 1) cursor = hotspot.navigationIcon;
            else if (hotspot.text != "null") cursor = 6;
        } else if (hotspot.hotspotType == 3) {
            if (minigameOpen(hotspot.jumpToMinigame)) {
                cursor = hotspot.navigationIcon;
                break;
            }
            if (hotspot.text != "null") cursor = 6;
        } else if (hotspot.hotspotType == 1) {
            if (hotspot.logicID == -1 || logicHotspotActive(hotspot.logicID)) cursor = 6;
        }
    }

    for (const TQuestObject& object : scene.qo) {
        if (strictlyInside(mx, my, object.PosX, object.PosY, object.imgWidth, object.imgHeight) &&
            questObjectAlive(object.Id))
            cursor = 5;
    }
    return cursor;
}

void TGui::chooseCursor(const TScene& scene, int mx, int my) {
    if (scene.sceneType == 1 || guiMode != 0 || objectInHand != -1 || !gameLogic) return;
    if (const int cursor = navigationCursorAt(scene, mx, my); cursor != -1) flagNav = cursor;
}

void TGui::drawGui_cursor(int mode, int sceneType) {
    if (mode != 0 || sceneType == 1 || objectInHand != -1) return;
    if (flagNav < 0 || flagNav > 6) return;
    const NavCursor& cursor = navCursors[flagNav];
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(this->*cursor.picture, static_cast<float>(platform::mouseX() + cursor.dx),
                        static_cast<float>(platform::mouseY() + cursor.dy));
}
