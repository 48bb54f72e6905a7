// Telling the player that their game could not be saved. Leaving for the main
// menu waits for a save that succeeded: when it fails the player stays in the
// game and a box says why, so nothing is lost by leaving. A save made on
// arrival in a scene that fails shows a line at the top for a few seconds
// instead: the game goes on, and the line must not stop a player mid-stride.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/texts.h"
#include "gui/gui.h"
#include "gui/press_areas.h"
#include "platform/platform.h"

namespace {

constexpr int boxLeft = 340, boxTop = 250, boxWidth = 600, boxHeight = 230;
constexpr PressArea ok = pressarea::saveFailureOk;
constexpr int noticeMilliseconds = 6000;

void fill(int r, int g, int b, float alpha, float x, float y, float w, float h) {
    platform::setColor(r, g, b);
    platform::setAlpha(alpha);
    platform::drawRect(x, y, w, h);
}

void centred(const std::string& text, float y) {
    platform::drawText(text, layoutX(640) - static_cast<float>(platform::textWidth(text)) / 2.0f, y);
}

}  // namespace

void TGui::tellSaveFailed(const std::string& why) {
    saveFailure = why;
    ++saveFailuresShown;
    guiMode = 10;
    platform::flushMouse();
}

void TGui::pressSaveFailure(int mx, int my) {
    if (!ok.contains(mx, my)) return;
    playEffect(&TGameSounds::soundClick);
    guiMode = 0;
    platform::flushMouse();
}

void TGui::drawSaveFailure() {
    platform::setBlend(platform::Blend::Alpha);
    fill(0, 0, 0, 0.5f, 0, 0, static_cast<float>(platform::graphicsWidth()),
         static_cast<float>(platform::graphicsHeight()));
    fill(196, 160, 96, 1, layoutX(boxLeft - 3), boxTop - 3, boxWidth + 6, boxHeight + 6);
    fill(40, 30, 22, 1, layoutX(boxLeft), boxTop, boxWidth, boxHeight);
    const bool overOk = ok.contains(platform::mouseX(), platform::mouseY());
    fill(overOk ? 150 : 110, overOk ? 118 : 86, 60, 1, layoutX(ok.left), ok.top, ok.right - ok.left, ok.bottom - ok.top);
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    centred(tr(saveFailed::title), boxTop + 30);
    centred(tr(saveFailure) + ".", boxTop + 70);
    centred(tr(saveFailed::advice), boxTop + 110);
    centred(tr(saveFailed::ok), ok.top + 10);
}

void TGui::noteSaveFailure(const std::string& why) {
    saveNotice = fillIn(tr(saveFailed::notice), tr(why));
    ++saveFailuresShown;
    saveNoticeUntil = static_cast<int>(platform::millisecs()) + noticeMilliseconds;
}

void TGui::drawSaveNotice() {
    if (saveNotice.empty()) return;
    if (static_cast<int>(platform::millisecs()) >= saveNoticeUntil) {
        saveNotice.clear();
        return;
    }
    // A dark strip under the words, so that they read over any scene.
    const float width = static_cast<float>(platform::textWidth(saveNotice) + 40);
    platform::setBlend(platform::Blend::Alpha);
    fill(0, 0, 0, 0.7f, layoutX(640) - width / 2, 18, width, 40);
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    centred(saveNotice, 25);
}
