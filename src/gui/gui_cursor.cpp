// The cursor shape: what lies under the mouse in play picks one of seven
// navigation cursors (-1 leaves the plain arrow, which the frame loop draws).
#include "core/game_wide.h"
#include "gui/gui.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "scenes/scene.h"

namespace {

// Same test as insideStrict, taking loose coordinates rather than a TRect.
bool strictlyInside(int x, int y, int left, int top, int width, int height) {
    left -= screenOffsetX;
    return x > left && x < left + width && y > top && y < top + height;
}

// These three helpers dereference gameLogic, so callers must check it first; an id outside its
// table counts as closed, inactive or not alive.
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

// The picture is a member pointer read from the TGui being drawn.
struct NavCursor {
    platform::ImagePtr TGui::*picture;
    int dx, dy;  // where the picture's corner lies from the mouse
};

// Indexed by flagNav: 0..3 and the action icon are the way icons, 5 the hand and 6 the eye,
// matching navigationCursorAt.
constexpr NavCursor navCursors[7] = {
    {&TGui::imageNav0, -36, -52},      {&TGui::imageNav1, -66, -37},     {&TGui::imageNav2, -36, -37},
    {&TGui::imageNav3, -66, -52},      {&TGui::imageNavAction, -24, -22}, {&TGui::imageNavGrab, -26, -32},
    {&TGui::imageNavObserve, -32, -32}};

// What one hotspot asks of the cursor: `sets` when it decides it (a way's icon
// may be -1, none), `final` when no later hotspot may change it.
struct HotspotCursor {
    bool sets = false;
    int cursor = -1;
    bool final = false;
};

// A way (type 2) to an open scene shows its own icon. A closed way or minigame that has text shows
// the eye. An open minigame (type 3) shows its icon and stops the search. Type 1 shows the eye
// when it has no logic id or its logic hotspot is active. Anything else, for example a closed way
// whose text is "null", leaves the cursor alone.
HotspotCursor cursorOfHotspot(const THotspot& hotspot) {
    if (hotspot.hotspotType == 2) {
        if (gameLogic->isSceneOpen(hotspot.jumpTo) == 1) return {true, hotspot.navigationIcon};
        if (hotspot.text != "null") return {true, 6};
    } else if (hotspot.hotspotType == 3) {
        if (minigameOpen(hotspot.jumpToMinigame)) return {true, hotspot.navigationIcon, true};
        if (hotspot.text != "null") return {true, 6};
    } else if (hotspot.hotspotType == 1) {
        if (hotspot.logicID == -1 || logicHotspotActive(hotspot.logicID)) return {true, 6};
    }
    return {};
}

}  // namespace

// Later hotspots override earlier ones until a final one is met. A way whose icon is -1 can clear
// an earlier choice.
int navigationCursorAt(const TScene& scene, int mx, int my) {
    int cursor = -1;
    for (const THotspot& hotspot : scene.sceneHotspot) {
        if (!strictlyInside(mx, my, hotspot.posX, hotspot.posY, hotspot.width, hotspot.height)) continue;
        const HotspotCursor asked = cursorOfHotspot(hotspot);
        if (asked.sets) cursor = asked.cursor;
        if (asked.final) break;
    }

    // Quest objects are checked last, so a living one under the mouse shows the hand whatever the
    // hotspots chose.
    for (const TQuestObject& object : scene.qo) {
        if (strictlyInside(mx, my, object.PosX, object.PosY, object.imgWidth, object.imgHeight) &&
            questObjectAlive(object.Id))
            cursor = 5;
    }
    return cursor;
}

void addMarkedThings(const TScene& scene, std::vector<platform::PointerTarget>& out) {
    if (!gameLogic) return;
    // The pixels strictly inside, as the cursor and the presses test them.
    auto add = [&](int left, int top, int width, int height) {
        // The interior of a box at left 100 and width 10 is x 101..109, nine pixels. A width or
        // height of 1 or less has no interior and is skipped.
        if (width > 1 && height > 1) out.push_back({left - screenOffsetX + 1, top + 1, width - 1, height - 1});
    };
    for (const THotspot& hotspot : scene.sceneHotspot) {
        const HotspotCursor asked = cursorOfHotspot(hotspot);
        // Unlike the cursor search, a final hotspot does not stop the scan, and overlaps are not
        // resolved.
        if (asked.sets && asked.cursor != -1) add(hotspot.posX, hotspot.posY, hotspot.width, hotspot.height);
    }
    for (const TQuestObject& object : scene.qo)
        if (questObjectAlive(object.Id)) add(object.PosX, object.PosY, object.imgWidth, object.imgHeight);
}

// A result of -1 leaves flagNav as it was. Puzzles, overlays and a held object leave it untouched.
void TGui::chooseCursor(const TScene& scene, int mx, int my) {
    if (scene.sceneType == 1 || guiMode != 0 || objectInHand != -1 || !gameLogic) return;
    if (const int cursor = navigationCursorAt(scene, mx, my); cursor != -1) flagNav = cursor;
}

void TGui::drawGui_cursor(int mode, int sceneType) {
    // Any flagNav outside 0..6, -1 included, draws nothing here.
    if (mode != 0 || sceneType == 1 || objectInHand != -1) return;
    if (flagNav < 0 || flagNav > 6) return;
    const NavCursor& cursor = navCursors[flagNav];
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(this->*cursor.picture, static_cast<float>(platform::mouseX() + cursor.dx),
                        static_cast<float>(platform::mouseY() + cursor.dy));
}
