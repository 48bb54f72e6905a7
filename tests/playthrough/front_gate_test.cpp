// A new game played with mouse presses only up to the first puzzle: the torn page
// and the old newspaper at the gate, the stone in the shed, the chisel from the
// car trunk used on the loose bricks, the metal ring behind them, and the ring
// lock of the gate, the first puzzle, solved by presses; then through the gate.
#include <gtest/gtest.h>

#include "gui/gui.h"
#include "menus/menu.h"
#include "menus/story.h"
#include "scenes/scene.h"
#include "support/game_driver.h"
#include "scenes/hidden_object_point.h"

namespace {

struct Point {
    int x = 0, y = 0;
};

// The middle of the first hotspot of `type` leading to `target` (a scene or a minigame).
bool entrance(const TScene& scene, int type, int target, Point& at) {
    for (const THotspot& spot : scene.sceneHotspot) {
        const int leadsTo = type == 2 ? spot.jumpTo : spot.jumpToMinigame;
        if (spot.hotspotType == type && leadsTo == target) {
            at = {spot.posX + spot.width / 2 - screenOffsetX, spot.posY + spot.height / 2};
            return true;
        }
    }
    return false;
}

// A visible point of quest object `id` (the interface bar hides y 585 and below).
bool questObject(const TScene& scene, int id, Point& at) {
    for (const TQuestObject& object : scene.qo) {
        if (object.Id != id) continue;
        at = {object.PosX + object.imgWidth / 2 - screenOffsetX,
              std::min(object.PosY + object.imgHeight / 2, 580)};
        return true;
    }
    return false;
}

class FrontGate : public testing::Test {
protected:
    void walk(int target) {
        Point at;
        ASSERT_TRUE(entrance(*gameApp->myScene, 2, target, at)) << "no way to scene " << target;
        game.click(at.x, at.y);
        game.settleFade();
        ASSERT_EQ(gameLogic->currentSceneID, target);
    }

    // Takes quest object `id`; an object that gives an inventory object shows the
    // found box, closed with its OK button.
    void take(int id) {
        Point at;
        ASSERT_TRUE(questObject(*gameApp->myScene, id, at)) << "quest object " << id;
        ASSERT_EQ(gameLogic->logicObject[id].isAlive, 1) << "quest object " << id << " lies there";
        game.click(at.x, at.y);
        EXPECT_EQ(gameLogic->logicObject[id].isAlive, 0) << "quest object " << id << " was taken";
        if (guiMode == 4) game.click(743, 400);
        if (guiMode == 2) game.click(1061 + 27, 87 + 31);  // the journal's close button
        ASSERT_EQ(guiMode, 0);
    }

    // Picks inventory object `object` out of the bar.
    void pickFromBar(int object) {
        game.frames(1);
        const int slot = gameLogic->InvetoryObject[object].inventorySlot - gameApp->myGui->inventoryStart;
        ASSERT_TRUE(slot >= 0 && slot < TGui::numberOfSlots) << "object " << object << " is not in view";
        const TVector2 at = gameApp->myGui->posSlot[static_cast<size_t>(slot)];
        game.click(at.X + TGui::slotSize / 2 - screenOffsetX, at.Y + TGui::slotSize / 2);
        ASSERT_EQ(objectInHand, object);
    }

    GameDriver game;
};

TEST_F(FrontGate, FromANewGameToTheRingLockWithPressesOnly) {
    ASSERT_TRUE(game.start());
    game.startNewGameThroughMenu();
    for (int i = 0; i < 17; ++i) game.click(640, 300);
    ASSERT_EQ(gameState, 2);
    for (int i = 0; i < 40 && guiMode != 0; ++i) game.click(640, 300);  // tutorial boxes and the first dialogue
    ASSERT_EQ(guiMode, 0);
    ASSERT_EQ(gameLogic->currentSceneID, 0);

    // The torn page opens the journal on it; the newspaper goes into the bar.
    take(0);
    EXPECT_EQ(gameLogic->logicJournal[1].taken, 1);
    take(3);
    EXPECT_EQ(gameLogic->InvetoryObject[15].taken, 1) << "Old Newspaper";

    walk(4);
    take(1);
    EXPECT_EQ(gameLogic->InvetoryObject[1].taken, 1) << "Stone";
    walk(0);

    // The chisel from the car trunk.
    walk(1);
    walk(2);
    TScene& search = *gameApp->myScene;
    for (size_t i = 0; i < search.ho.size(); ++i) {
        if (!search.ho[i].isHO) continue;
        int x = 0, y = 0;
        ASSERT_TRUE(findClickPoint(search, i, x, y)) << search.ho[i].objectName;
        game.click(x, y);
    }
    game.frames(200);
    ASSERT_EQ(guiMode, 4);
    game.click(743, 400);
    game.settleFade();
    ASSERT_EQ(gameLogic->currentSceneID, 1);
    ASSERT_EQ(gameLogic->InvetoryObject[0].taken, 1) << "Chisel";
    walk(0);

    // A wrong place first: the chisel goes back to the bar without a word.
    pickFromBar(0);
    game.click(640, 200);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[0].taken, 1);

    // Then the loose bricks: the chisel is used up and the metal ring appears.
    pickFromBar(0);
    game.click(418, 455);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[0].taken, 0) << "the chisel is used up";
    EXPECT_EQ(gameLogic->logicFlag[2], 1);
    EXPECT_EQ(gameLogic->logicHint[1].status, 1);
    take(7);
    EXPECT_EQ(gameLogic->InvetoryObject[8].taken, 1) << "Metal Ring";

    // The ring lock on the gate post: the first puzzle.
    Point lock;
    ASSERT_TRUE(entrance(*gameApp->myScene, 3, 2, lock));
    game.click(lock.x, lock.y);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 1);
    EXPECT_EQ(gameLogic->currentSceneID, 2);

    // The metal ring goes in as the middle ring, then each ring turns home:
    // 11 clicks on the outer (30 to 0 degrees), 4 on the middle (45 to 225),
    // 3 on the inner (90 to 0). The gate opens onto the drive.
    pickFromBar(8);
    game.click(640, 329);
    EXPECT_EQ(gameLogic->InvetoryObject[8].taken, 0) << "the ring is in the lock";
    for (int i = 0; i < 11; ++i) game.click(640, 329 - 200);
    for (int i = 0; i < 4; ++i) game.click(640, 329 - 145);
    for (int i = 0; i < 3; ++i) game.click(640, 329 - 85);
    EXPECT_EQ(gameLogic->logicMinigame[2].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicFlag[3], 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 0);
    ASSERT_EQ(gameLogic->logicScene[3].sceneOpen, 1);
    walk(3);
}

}  // namespace
