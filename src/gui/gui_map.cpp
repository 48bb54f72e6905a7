// The map: the home grounds or the island with their locations. Pointing at a
// location shows its thumbnail and name; a press travels there through a black
// fade when the place is open, and otherwise says so.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/texts.h"
#include "core/globals.h"
#include "gui/gui.h"
#include "gui/press_areas.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

// The island map shows icons 0 to 2, the home map icons 3 to 6.
bool TGui::onCurrentMap(int index) {
    const bool island = gameLogic && gameLogic->mapLocation != 0;
    return island ? index <= 2 : index >= 3;
}

void TGui::updateMapHover(int mouseX, int mouseY) {
    flagMouseOverScene = -1;
    for (int i = 0; i < numberOfMapIcons; ++i)
        if (onCurrentMap(i) && insideStrict(mapIcon[static_cast<size_t>(i)].Rect, mouseX, mouseY))
            flagMouseOverScene = i;
}

bool TGui::pressMapIcon(int x, int y) {
    for (int i = 0; i < numberOfMapIcons; ++i) {
        const TMapIcon& icon = mapIcon[static_cast<size_t>(i)];
        if (!onCurrentMap(i) || !insideStrict(icon.Rect, x, y)) continue;
        if (gameLogic && gameLogic->isSceneOpen(icon.SceneID) == 1) {
            fadeTargetId = icon.SceneID;
            fadeTargetKind = 0;
            guiMode = 0;
            fadeColor = 0;
            Globals::GetInstance()->resetTheFadeEffect();
        } else {
            showMessage(remark::cannotGoThere);
        }
        platform::flushMouse();
        return true;
    }
    return false;
}

bool TGui::pressMapClose(int x, int y) {
    if (pressarea::mapClose.contains(x, y)) {
        guiMode = 0;
        playEffect(&TGameSounds::soundCloseMap);
        platform::flushMouse();
        return true;
    }
    return false;
}

void TGui::pressMap(int x, int y) {
    if (pressMapIcon(x, y)) return;
    pressMapClose(x, y);
}

void TGui::drawMap() {
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(imageMapClose, layoutX(930), 50);
    const bool island = gameLogic && gameLogic->mapLocation != 0;
    platform::drawImage(island ? imageMap2UI : imageMap1UI, layoutX(328), 10);
    if (flagMouseOverScene >= 0 && flagMouseOverScene < numberOfMapIcons) {
        const TMapIcon& icon = mapIcon[static_cast<size_t>(flagMouseOverScene)];
        platform::drawImage(imageMapIcon, layoutX(icon.Rect.X - 45), static_cast<float>(icon.Rect.Y - 45),
                            flagMouseOverScene);
        platform::setColor(0, 0, 0);
        platform::drawText(tr(icon.Name), layoutX(icon.Rect.X + 90), static_cast<float>(icon.Rect.Y));
        platform::setColor(255, 255, 255);
    }
    // Again over the map, so that a refusal can be read.
    drawBlackLabel();
}
