// The first minutes of a new game, played with mouse presses only: the menu, the
// intro, the tutorial boxes and the opening dialogue, a walk to the road, the
// search of the car trunk and the chisel it gives.
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "menus/menu.h"
#include "menus/story.h"
#include "scenes/scene.h"
#include "support/game_driver.h"
#include "support/hidden_object_clicks.h"

namespace {

// The middle of the first way from the current scene to `target`.
bool wayTo(const TScene& scene, int target, int& x, int& y) {
    // Type 2 hotspots lead to another scene through jumpTo. The centre is converted to screen x by
    // subtracting screenOffsetX: with posX 900, width 100 and offset 160, x is 900+50-160 = 790.
    for (const THotspot& spot : scene.sceneHotspot) {
        if (spot.hotspotType == 2 && spot.jumpTo == target) {
            x = spot.posX + spot.width / 2 - screenOffsetX;
            y = spot.posY + spot.height / 2;
            return true;
        }
    }
    return false;
}

bool drawn(const std::vector<platform::DrawCall>& frame, const std::string& name) {
    for (const auto& call : frame)
        if (call.name == name) return true;
    return false;
}

TEST(FirstSteps, FromTheMenuToTheChiselInTheInventoryBar) {
    GameDriver game;
    ASSERT_TRUE(game.start());
    // 601 frames carry the game past the logos to the menu, which is state 1.
    game.frames(601);
    ASSERT_EQ(gameState, 1) << "the logos have passed";

    game.click(TMenu::buttonX + 50, TMenu::newGameY + 20);
    ASSERT_EQ(gameState, 3) << "a new game opens with the intro";
    // The intro needs exactly 17 presses: after 16 it is still in state 3, and the 17th opens play
    // (state 2).
    for (int i = 0; i < 16; ++i) game.click(640, 300);
    EXPECT_EQ(gameState, 3) << "sixteen clicks are not enough";
    game.click(640, 300);
    ASSERT_EQ(gameState, 2);

    int tutorialPresses = 0;
    // The cap of 20 makes a stuck tutorial fail the count check instead of looping forever.
    while (guiMode == 4 && tutorialPresses < 20) {
        game.click(640, 300);
        ++tutorialPresses;
    }
    EXPECT_EQ(tutorialPresses, 7);
    ASSERT_EQ(guiMode, 7) << "the opening dialogue";
    int dialoguePresses = 0;
    while (guiMode == 7 && dialoguePresses < 30) {
        game.click(640, 300);
        ++dialoguePresses;
    }
    EXPECT_GT(dialoguePresses, 0);
    ASSERT_EQ(guiMode, 0);
    ASSERT_EQ(gameLogic->currentSceneID, 0);

    int x = 0, y = 0;
    ASSERT_TRUE(wayTo(*gameApp->myScene, 1, x, y));
    game.click(x, y);
    // settleFade waits out the scene change, so the ID checked next is the new scene's.
    game.settleFade();
    ASSERT_EQ(gameLogic->currentSceneID, 1);

    ASSERT_TRUE(wayTo(*gameApp->myScene, 2, x, y));
    game.click(x, y);
    game.settleFade();
    ASSERT_EQ(gameLogic->currentSceneID, 2);
    ASSERT_EQ(gameLogic->previousScene, 1);
    TScene& search = *gameApp->myScene;
    ASSERT_EQ(search.sceneType, 2);

    int found = 0;
    // Only entries marked isHO are clicked. Each press must set isFade to 1, and exactly 12 are
    // expected.
    for (size_t i = 0; i < search.ho.size(); ++i) {
        if (!search.ho[i].isHO) continue;
        ASSERT_TRUE(findClickPoint(search, i, x, y)) << search.ho[i].objectName;
        game.click(x, y);
        EXPECT_EQ(search.ho[i].isFade, 1) << search.ho[i].objectName;
        ++found;
    }
    EXPECT_EQ(found, 12);
    // The 200 frames let the last object finish fading so that the found box (guiMode 4) opens.
    game.frames(200);
    ASSERT_EQ(guiMode, 4) << "the object-found box";
    ASSERT_EQ(gameLogic->returnObjectId, 0);
    EXPECT_EQ(gameLogic->InvetoryObject[0].name, "Chisel");

    // Pressing OK leaves the search and returns to scene 1 as an ordinary scene (type 0).
    game.click(743, 400);  // OK
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneID, 1);
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    // Two frames are run so the inventory bar is drawn into lastFrame before it is inspected.
    game.frames(2);
    EXPECT_TRUE(drawn(game.backend->lastFrame(), "zip::graphics.zip//graphics/gui/inventory/chiesel.png"))
        << "the chisel lies in the inventory bar";
}

}  // namespace
