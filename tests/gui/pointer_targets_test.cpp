// What the interface lists for a gamepad's pointer: the places the cursor marks
// and no others, the bar's objects in order (a press on each takes it) with the
// arrows while they would show more, the crystal's role by the kind of scene,
// and each overlay's way back, which a press at its middle takes.
#include <algorithm>

#include "core/game_wide.h"
#include "gui/puzzle_back_area.h"
#include "gui_fixture.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

using platform::PointerTarget;
using Role = PointerTarget::Role;

// listed() asks the interface for the gamepad targets of the current scene and mode. inTheScene()
// keeps those whose bottom edge lies above y 600.
class PointerTargets : public GuiTest {
protected:
    std::vector<PointerTarget> listed() { return gui.pointerTargets(&scene, scene.sceneType); }
    std::vector<PointerTarget> withRole(Role role) {
        std::vector<PointerTarget> found;
        for (const PointerTarget& t : listed())
            if (t.role == role) found.push_back(t);
        return found;
    }
    // What lies above the interface's bar: the scene's own places.
    std::vector<PointerTarget> inTheScene() {
        std::vector<PointerTarget> found;
        for (const PointerTarget& t : listed())
            if (t.y + t.h < 600) found.push_back(t);
        return found;
    }
};

TEST_F(PointerTargets, ThePlacesTheCursorMarksAndNoOthers) {
    // Scene 1 is open and scene 3 is not; object 0 is alive and object 4 is not.
    ASSERT_EQ(gameLogic->isSceneOpen(1), 1);
    ASSERT_NE(gameLogic->isSceneOpen(3), 1);
    addHotspot(100, 100, 80, 60, 2, 1);                  // a way to an open scene
    addHotspot(300, 100, 80, 60, 2, 3);                  // a closed one that says nothing
    addHotspot(500, 100, 80, 60, 2, 3, -1, 0, "Shut.");  // a closed one that says why
    addHotspot(700, 100, 80, 60, 1, -1, -1, 0, "Bricks.");
    TQuestObject lying, gone;
    lying.Id = 0;
    lying.PosX = 900;
    lying.PosY = 300;
    lying.imgWidth = 40;
    lying.imgHeight = 30;
    gone = lying;
    gone.Id = 4;  // taken already
    gone.PosX = 1000;
    ASSERT_EQ(gameLogic->logicObject[0].isAlive, 1);
    ASSERT_EQ(gameLogic->logicObject[4].isAlive, 0);
    scene.qo = {lying, gone};

    const std::vector<PointerTarget> things = inTheScene();
    std::vector<int> lefts;
    for (const PointerTarget& t : things) {
        // Each target begins one pixel inside its area (the narrow-screen test also shows +1), so
        // x - 1 gives the hotspot's left. The silent closed link at 300 and the taken object at
        // 1000 are absent.
        lefts.push_back(t.x - 1);
        EXPECT_NE(navigationCursorAt(scene, t.centreX(), t.centreY()), -1) << "unmarked at " << t.x;
        EXPECT_EQ(t.role, Role::Thing);
    }
    EXPECT_EQ(lefts, (std::vector<int>{100, 500, 700, 900}));
}

TEST_F(PointerTargets, TheBarsObjectsInOrderAndTheArrowsWhileTheyShowMore) {
    // Seven objects give six slot targets from left to right and a forward arrow, but no back
    // arrow at start 0. A press at slot k's centre takes object k.
    take({0, 1, 2, 3, 4, 5, 6});
    std::vector<PointerTarget> slots = withRole(Role::InventorySlot);
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end(), [](auto& a, auto& b) { return a.x < b.x; }));
    EXPECT_EQ(withRole(Role::InventoryOn).size(), 1u);
    EXPECT_TRUE(withRole(Role::InventoryBack).empty());
    for (size_t k = 0; k < slots.size(); ++k) {
        objectInHand = -1;
        press(slots[k].centreX(), slots[k].centreY());
        EXPECT_EQ(objectInHand, static_cast<int>(k)) << "slot " << k;
    }

    const PointerTarget on = withRole(Role::InventoryOn).front();
    // Paging to start 1 shows objects 1 to 6, so the back arrow appears and the forward arrow
    // goes, even though the arrow itself would page further.
    press(on.centreX(), on.centreY());
    ASSERT_EQ(gui.inventoryStart, 1);
    EXPECT_EQ(withRole(Role::InventoryBack).size(), 1u);
    EXPECT_TRUE(withRole(Role::InventoryOn).empty()) << "the last object shows";
    slots = withRole(Role::InventorySlot);
    objectInHand = -1;
    press(slots.back().centreX(), slots.back().centreY());
    EXPECT_EQ(objectInHand, 6);

    // With objects 0 and 1 given back, five objects remain and five slots are listed.
    gameLogic->InvetoryObject[0].taken = gameLogic->InvetoryObject[1].taken = 0;
    gui.inventoryStart = 0;
    EXPECT_EQ(withRole(Role::InventorySlot).size(), 5u) << "only slots holding an object";
}

TEST_F(PointerTargets, TheCrystalIsTheHintOnlyWhereItGivesHints) {
    struct Case {
        const char* what;
        int sceneType;
        bool puzzlePlayable;
        bool listed;
        Role role;
    };
    const Case cases[] = {
        {"an adventure scene: the hint crystal", 0, false, true, Role::Hint},
        {"a search: the hint crystal", 2, false, true, Role::Hint},
        {"a time scene: the crystal travels", 3, false, true, Role::Thing},
        {"a puzzle that may be played: the skip crystal", 1, true, true, Role::Thing},
        {"a puzzle waiting for its object", 1, false, false, Role::Thing},
    };
    // Both scene.sceneType and currentSceneType are set. currentSceneID 2 makes logicMinigame[2]
    // the puzzle whose playable flag is consulted. The crystal is the target containing
    // rectCrystal's centre. Every case lists one Menu target, and only puzzles (type 1) list a
    // Back target, inside the puzzle back area.
    for (const Case& c : cases) {
        scene.sceneType = c.sceneType;
        gameLogic->currentSceneType = c.sceneType;
        gameLogic->currentSceneID = 2;
        gameLogic->logicMinigame[2].sceneMayBePlayed = c.puzzlePlayable ? 1 : 0;
        const auto targets = listed();
        const auto crystal = std::find_if(targets.begin(), targets.end(), [&](const PointerTarget& t) {
            return t.contains(gui.rectCrystal.X + gui.rectCrystal.Width / 2, gui.rectCrystal.Y + gui.rectCrystal.Height / 2);
        });
        EXPECT_EQ(crystal != targets.end(), c.listed) << c.what;
        if (crystal != targets.end()) {
            EXPECT_EQ(crystal->role, c.role) << c.what;
        }
        EXPECT_EQ(withRole(Role::Menu).size(), 1u) << c.what;
        const auto back = withRole(Role::Back);
        EXPECT_EQ(back.size(), c.sceneType == 1 ? 1u : 0u) << c.what;
        if (c.sceneType == 1 && !back.empty()) {
            EXPECT_TRUE(inPuzzleBackArea(back[0].centreX(), back[0].centreY())) << c.what;
        }
    }
}

TEST_F(PointerTargets, EachOverlaysWayBackIsWhereAPressTakesIt) {
    struct Case {
        const char* what;
        int mode;
        int after;  // the mode a press at the way back's middle leaves
    };
    const Case cases[] = {
        {"the map's close button", 1, 0},
        {"the journal's close button", 2, 0},
        {"the in-game menu's Resume", 6, 0},
        {"No to leaving for the main menu", 8, 6},
        {"No to leaving a puzzle or search", 9, 6},
        {"OK on the box saying a save failed", 10, 0},
    };
    // Each mode lists one Back target, and a press at its centre leaves mode `after`: the two
    // leave-confirmations return to the in-game menu (6). The button is released between cases so
    // the next press registers.
    for (const Case& c : cases) {
        guiMode = c.mode;
        const auto back = withRole(Role::Back);
        ASSERT_EQ(back.size(), 1u) << c.what;
        press(back[0].centreX(), back[0].centreY());
        EXPECT_EQ(guiMode, c.after) << c.what;
        backend->setMouseButton(1, false);
    }
    // Start closes the in-game menu it opened.
    guiMode = 6;
    const auto menu = withRole(Role::Menu);
    ASSERT_EQ(menu.size(), 1u);
    press(menu[0].centreX(), menu[0].centreY());
    EXPECT_EQ(guiMode, 0);
}

TEST_F(PointerTargets, TheFoundBoxsOkAndNothingWhereAPressActsAnywhere) {
    // The found box lists only its OK button, and pressing OK's centre closes the box.
    gui.showMsgBox(0);
    guiMode = 4;
    auto targets = listed();
    ASSERT_EQ(targets.size(), 1u);
    press(targets[0].centreX(), targets[0].centreY());
    EXPECT_EQ(guiMode, 0) << "OK closed the box";

    gui.showTutorial(0);
    EXPECT_TRUE(listed().empty()) << "a tutorial box goes on at any press";
    guiMode = 7;
    EXPECT_TRUE(listed().empty()) << "so does a dialogue";
}

TEST_F(PointerTargets, OnANarrowFullScreenTheyMoveWithThePicture) {
    // Targets are listed in screen coordinates: the hotspot at 400 appears at 400 - 128 + 1, and a
    // press on the listed slot still takes object 0.
    addHotspot(400, 100, 80, 60, 2, 1);
    take({0});
    screenOffsetX = 128;
    const auto things = inTheScene();
    ASSERT_EQ(things.size(), 1u);
    EXPECT_EQ(things[0].x, 400 - 128 + 1);
    const auto slot = withRole(Role::InventorySlot).front();
    press(slot.centreX(), slot.centreY());
    EXPECT_EQ(objectInHand, 0);
}

}  // namespace
}  // namespace guitest
