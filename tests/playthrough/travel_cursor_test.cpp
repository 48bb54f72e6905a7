// Travelling through a way: the way's cursor gives place to the arrow while the
// screen fades, hidden while it darkens and shown while it clears.
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "scenes/scene.h"
#include "support/game_driver.h"

namespace {

// Returns the first draw call in the frame that uses the arrow cursor picture, or null when the
// frame draws none; its alpha is what tells the fade phases apart.
const platform::DrawCall* arrow(const std::vector<platform::DrawCall>& frame) {
    for (const auto& call : frame)
        if (call.name == "zip::graphics.zip//graphics/gui/cursor.png") return &call;
    return nullptr;
}

TEST(TravelCursor, ArrowReplacesTheWayCursorDuringTheFade) {
    GameDriver game;
    ASSERT_TRUE(game.start());
    gameApp->initNewGame();
    gameState = 2;
    guiMode = 0;

    const THotspot* way = nullptr;
    for (const THotspot& spot : gameApp->myScene->sceneHotspot)
        if (spot.hotspotType == 2 && spot.jumpTo == 1) way = &spot;
    ASSERT_TRUE(way);
    // Only hovering, no click: over the way the GUI switches to a way cursor, and flagNav is then
    // something other than -1.
    game.backend->setMouse(way->posX + way->width / 2, way->posY + way->height / 2);
    game.frames(2);
    EXPECT_NE(gameApp->myGui->flagNav, -1) << "a way cursor over the way";
    EXPECT_EQ(arrow(game.backend->lastFrame()), nullptr);

    // The click starts the fade at once: fadeState becomes 1, the darkening phase, and the arrow
    // is drawn but with alpha 0, so it stays hidden.
    game.click(way->posX + way->width / 2, way->posY + way->height / 2);
    ASSERT_EQ(fadeState, 1);
    const platform::DrawCall* darkening = arrow(game.backend->lastFrame());
    ASSERT_NE(darkening, nullptr);
    EXPECT_EQ(darkening->state.alpha, 0.0f);

    while (fadeState == 1) game.frames(1);
    game.frames(1);
    ASSERT_EQ(fadeState, 2);
    const platform::DrawCall* clearing = arrow(game.backend->lastFrame());
    ASSERT_NE(clearing, nullptr);
    EXPECT_EQ(clearing->state.alpha, 1.0f);
}

}  // namespace
