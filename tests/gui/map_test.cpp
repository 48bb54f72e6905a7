// The map: which locations each map shows, the thumbnail under the mouse, travel
// to open places through the black fade, refusal of closed ones, and closing.
#include "core/game_wide.h"
#include "gui_fixture.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

// One map location: the corner of its icon, the logicScene index whose sceneOpen flag allows
// travel, and whether it belongs to the island map (mapLocation 1).
struct Place {
    const char* name;
    int x, y;  // the icon's top-left corner
    int scene;
    bool island;
};

// The seven locations as the map shows them.
const Place places[] = {{"Ruins", 705, 143, 56, true},       {"Y Cross", 663, 350, 51, true},
                        {"Island Beach", 643, 455, 41, true}, {"Boatshed", 490, 123, 30, false},
                        {"House", 714, 482, 3, false},        {"Backyard", 644, 375, 15, false},
                        {"Gate", 593, 560, 0, false}};

class MapTest : public GuiTest {
protected:
    // Shows the map by setting its state directly, without pressing the map button.
    void openMap(bool island) {
        gameLogic->mapLocation = island ? 1 : 0;
        guiMode = 1;
    }
    void setOpen(int sceneId, int open) { gameLogic->logicScene[static_cast<size_t>(sceneId)].sceneOpen = open; }
};

// Every place is tried both closed and open. Fade, label and mouse button are reset each round, so
// each press stands alone. The press lands 16 px inside the icon.
TEST_F(MapTest, TravelsToOpenPlacesAndRefusesClosedOnes) {
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        for (int open : {0, 1}) {
            fadeState = 0;
            gui.blackLabelActive = 0;
            backend->setMouseButton(1, false);
            openMap(place.island);
            setOpen(place.scene, open);
            press(place.x + 16, place.y + 16);
            EXPECT_FALSE(pressStillDown());
            if (open == 1) {
                // Travel starts a black fade (color 0) towards scene kind 0 and closes the map.
                EXPECT_EQ(fadeState, 1);
                EXPECT_EQ(fadeTargetId, place.scene);
                EXPECT_EQ(fadeTargetKind, 0);
                EXPECT_EQ(fadeColor, 0);
                EXPECT_EQ(guiMode, 0);
                EXPECT_EQ(gui.blackLabelActive, 0);
            } else {
                EXPECT_EQ(fadeState, 0) << "a closed place is refused";
                EXPECT_EQ(guiMode, 1) << "the map stays open";
                EXPECT_EQ(gui.blackLabelActive, 1);
                EXPECT_EQ(gui.textToDisplay, "I cannot go there yet.");
            }
        }
    }
}

// With every place open, each map reacts only to its own places. The thumbnail is drawn 45 px up
// and left of the icon, and the name 90 px right in black. A place from the other map gives
// flagMouseOverScene -1 and no travel.
TEST_F(MapTest, EachMapShowsOnlyItsOwnPlaces) {
    for (const Place& place : places) setOpen(place.scene, 1);
    for (bool island : {false, true}) {
        for (const Place& place : places) {
            SCOPED_TRACE(place.name);
            openMap(island);
            fadeState = 0;
            gui.update(0, place.x + 16, place.y + 16);
            const bool shown = place.island == island;
            if (shown) {
                ASSERT_GE(gui.flagMouseOverScene, 0);
                drawFrame();
                const auto thumb = picture("thumbs_map_1_03.png");
                ASSERT_TRUE(thumb);
                EXPECT_EQ(thumb->x, place.x - 45);
                EXPECT_EQ(thumb->y, place.y - 45);
                const auto name = text(place.name);
                ASSERT_TRUE(name);
                EXPECT_EQ(name->x, place.x + 90);
                EXPECT_EQ(name->state.r, 0);
            } else {
                EXPECT_EQ(gui.flagMouseOverScene, -1);
            }
            press(place.x + 16, place.y + 16);
            EXPECT_EQ(fadeState == 1, shown);
            // The button is released so the next place's press registers.
            backend->setMouseButton(1, false);
        }
    }
}

// mapLocation 0 draws map_1 with its close button at x 930; mapLocation 1 draws map_2 at x 328.
TEST_F(MapTest, DrawsTheMapOfThePlayersLocation) {
    openMap(false);
    drawFrame();
    EXPECT_TRUE(picture("map_1.png"));
    EXPECT_FALSE(picture("map_2.png"));
    EXPECT_EQ(picture("closeMap.png")->x, 930);
    openMap(true);
    drawFrame();
    EXPECT_TRUE(picture("map_2.png"));
    EXPECT_EQ(picture("map_2.png")->x, 328);
}

TEST_F(MapTest, RefusalIsReadableOverTheMap) {
    openMap(false);
    // Boatshed (scene 30) is closed, and (500, 130) lies on its icon at (490, 123), so the press
    // draws the refusal label.
    setOpen(30, 0);
    press(500, 130);
    drawFrame();
    // The label is drawn again after the map picture, so it is not hidden under it.
    int mapAt = -1, labelAt = -1;
    const auto& calls = backend->lastFrame();
    // Each loop keeps the last index of its name, so the label's latest draw is the one compared.
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        if (calls[static_cast<size_t>(i)].name.ends_with("map_1.png")) mapAt = i;
        if (calls[static_cast<size_t>(i)].name.ends_with("blacklabel.png")) labelAt = i;
    }
    EXPECT_GT(labelAt, mapAt);
}

TEST_F(MapTest, ClosesOnItsButton) {
    openMap(false);
    // A press on the HUD under the open map is ignored; (970, 70) closes the map with its sound
    // and starts no travel.
    press(640, 700);  // the HUD under the map
    EXPECT_EQ(guiMode, 1);
    press(970, 70);
    EXPECT_EQ(guiMode, 0);
    EXPECT_TRUE(heard("closemap.wav"));
    EXPECT_EQ(fadeState, 0);
}

// The House icon is at (714, 482). With offset 128, a press at the layout position misses and one
// shifted left by 128 travels to scene 3.
TEST_F(MapTest, NarrowScreenShiftsTheIcons) {
    screenOffsetX = 128;
    openMap(false);
    setOpen(3, 1);
    press(714 + 16, 482 + 16);
    EXPECT_EQ(fadeState, 0) << "the layout position is off the icon on the narrow screen";
    backend->setMouseButton(1, false);
    press(714 - 128 + 16, 482 + 16);
    EXPECT_EQ(fadeTargetId, 3);
}

}  // namespace
}  // namespace guitest
