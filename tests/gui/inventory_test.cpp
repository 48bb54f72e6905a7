// The inventory bar: slot numbering, paging, the tooltip, taking objects into
// the hand; and the grid of names in hidden-object scenes.
#include "core/game_wide.h"
#include "gui_fixture.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace guitest {
namespace {

constexpr int slotX[] = {372, 468, 561, 654, 749, 843};
constexpr int slotY = 683;
constexpr int slotCentreY = 720;

using InventoryTest = GuiTest;

// Asserts that the draw call exists, then checks that it sits at the top-left of bar slot `slot`.
// A failed ASSERT_TRUE leaves only this helper, so the calling test goes on to its next check.
void expectInSlot(const std::optional<platform::DrawCall>& call, int slot) {
    ASSERT_TRUE(call);
    EXPECT_EQ(call->x, slotX[slot]);
    EXPECT_EQ(call->y, slotY);
}

// Object 5, taken alone, starts in slot 0. Taking 3 and 1 afterwards pushes it to slot 2, because
// the bar is ordered by object id and not by when each object was taken.
TEST_F(InventoryTest, SlotsFollowTheTableOrderNotTheOrderOfCollecting) {
    take({5});
    drawFrame();
    expectInSlot(picture(inventoryPictureName(5)), 0);

    take({3, 1});
    drawFrame();
    expectInSlot(picture(inventoryPictureName(1)), 0);
    expectInSlot(picture(inventoryPictureName(3)), 1);
    expectInSlot(picture(inventoryPictureName(5)), 2);
    // The slot is also stored on the object itself: 5 is third of {1, 3, 5}, hence slot 2.
    EXPECT_EQ(gameLogic->InvetoryObject[5].inventorySlot, 2);
}

// The point (960, 700) lies inside the right arrow's rectangle. With nothing to page through, the
// start stays 0, the press prints its debug lines and the press is consumed.
TEST_F(InventoryTest, RightArrowWithNoObjectsStaysAtTheStart) {
    press(960, 700);
    EXPECT_EQ(gui.inventoryStart, 0);
    EXPECT_TRUE(printed("total: 0"));
    EXPECT_TRUE(printed("inventoryStart: 0"));
    EXPECT_EQ(gui.flagCursorAnimation, 1) << "the arrow press goes on to the spark";
    EXPECT_FALSE(pressStillDown());
}

// Seven objects on six slots. Each right press advances the start by one until it reaches 6, where
// object 6 is first and alone. So the limit is total - 1 (here 6), not total - 6, and a further
// press at 6 changes nothing.
TEST_F(InventoryTest, SevenObjectsScrollUntilTheLastIsFirst) {
    take({0, 1, 2, 3, 4, 5, 6});
    for (int expected = 1; expected <= 6; ++expected) {
        press(960, 700);
        EXPECT_EQ(gui.inventoryStart, expected);
    }
    press(960, 700);
    EXPECT_EQ(gui.inventoryStart, 6);

    drawFrame();
    expectInSlot(picture(inventoryPictureName(6)), 0);
    // At start 6, objects 0 to 5 have scrolled off and are not drawn at all.
    for (int id = 0; id < 6; ++id) EXPECT_FALSE(picture(inventoryPictureName(id))) << id;
}

// With start 1, slot 0 holds object 1 and slot 5 holds object 6. The press at x = 400 falls in
// slot 0 (left edge 372), so presses also go through inventoryStart and take object 1.
TEST_F(InventoryTest, PagingShiftsWhatEachSlotHolds) {
    take({0, 1, 2, 3, 4, 5, 6});
    gui.inventoryStart = 1;
    drawFrame();
    EXPECT_FALSE(picture(inventoryPictureName(0)));
    expectInSlot(picture(inventoryPictureName(1)), 0);
    expectInSlot(picture(inventoryPictureName(6)), 5);

    press(400, 700);
    EXPECT_EQ(objectInHand, 1);
}

// The point (320, 700) is on the left arrow: it moves the start from 1 to 0, then clamps at 0.
TEST_F(InventoryTest, LeftArrowStopsAtTheStart) {
    take({0, 1, 2});
    gui.inventoryStart = 1;
    press(320, 700);
    EXPECT_EQ(gui.inventoryStart, 0);
    press(320, 700);
    EXPECT_EQ(gui.inventoryStart, 0);
}

// Seven objects are taken so that paging is possible. The right arrow covers x 931..992 and y
// 679..758 with both edges included: every corner pages on, and one pixel past any side does not.
// The start is reset before each press so each point is judged on its own.
TEST_F(InventoryTest, ArrowRectanglesIncludeTheirEdges) {
    take({0, 1, 2, 3, 4, 5, 6});
    const std::pair<int, int> inside[] = {{931, 679}, {992, 758}, {931, 758}, {992, 679}};
    for (auto [x, y] : inside) {
        gui.inventoryStart = 0;
        press(x, y);
        EXPECT_EQ(gui.inventoryStart, 1) << x << "," << y;
    }
    const std::pair<int, int> outside[] = {{930, 700}, {993, 700}, {960, 678}, {960, 759}};
    for (auto [x, y] : outside) {
        gui.inventoryStart = 0;
        press(x, y);
        EXPECT_EQ(gui.inventoryStart, 0) << x << "," << y;
    }
}

// A press exactly on the slot's left edge (372) misses; one pixel to the right (373) takes the
// object.
TEST_F(InventoryTest, SlotBoxesAreStrict) {
    take({0});
    press(372, slotCentreY);
    EXPECT_EQ(objectInHand, -1);
    press(373, slotCentreY);
    EXPECT_EQ(objectInHand, 0);
}

// Pressing another slot while holding an object replaces the object in hand. The first object
// keeps taken = 1, so it remains in the inventory.
TEST_F(InventoryTest, SlotPressSwapsTheObjectInHand) {
    take({0, 1});
    press(400, slotCentreY);
    ASSERT_EQ(objectInHand, 0);
    press(490, slotCentreY);
    EXPECT_EQ(objectInHand, 1);
    EXPECT_EQ(gameLogic->InvetoryObject[0].taken, 1) << "swapping does not use the first object";
}

// The point x = 870 lies in slot 5 (left edge 843), which is empty with one object. The press
// there leaves the object in hand unchanged.
TEST_F(InventoryTest, EmptySlotLeavesTheHand) {
    take({0});
    objectInHand = 0;
    press(870, slotCentreY);
    EXPECT_EQ(objectInHand, 0);
}

TEST_F(InventoryTest, SlotPressUsesTheBarAsItIsNow) {
    // Object 0 was used up since the last drawing: slot 0 now holds object 2.
    take({0, 2});
    drawFrame();
    gameLogic->InvetoryObject[0].taken = 0;
    // The press at x = 400 (slot 0) is resolved from the taken flags at the moment of the press:
    // only {2} remains, so slot 0 gives object 2.
    press(400, slotCentreY);
    EXPECT_EQ(objectInHand, 2);
}

// Hovering slot 0 puts the object's name into invetoryLabel. The tooltip box is drawn at (390,
// 675) and the label 10 px right and 4 px down from it, with red at 255. Hovering an empty slot
// clears the label.
TEST_F(InventoryTest, TooltipNamesTheObjectUnderTheMouse) {
    take({2});
    hover(400, 700);
    EXPECT_EQ(gui.invetoryLabel, gameLogic->InvetoryObject[2].name);
    drawFrame();
    const auto box = picture("tooltip_inventory.png");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->x, 390);
    EXPECT_EQ(box->y, 675);
    const auto label = text(gui.invetoryLabel);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->x, 400);
    EXPECT_EQ(label->y, 679);
    EXPECT_EQ(label->state.r, 255);

    hover(490, 700);  // empty slot
    EXPECT_EQ(gui.invetoryLabel, "");
}

// With an object in hand, hovering a slot draws neither the tooltip box nor the name.
TEST_F(InventoryTest, TooltipHiddenWhileAnObjectIsInHand) {
    take({2});
    objectInHand = 2;
    hover(400, 700);
    drawFrame();
    EXPECT_FALSE(picture("tooltip_inventory.png"));
    EXPECT_FALSE(text(gameLogic->InvetoryObject[2].name));
}

// Scene type 2 keeps the board picture but draws no slots, arrows or object pictures, and hovering
// sets no label.
TEST_F(InventoryTest, NoBarNorTooltipInHiddenObjectScenes) {
    scene.sceneType = 2;
    take({2});
    hover(400, 700);
    EXPECT_EQ(gui.invetoryLabel, "");
    drawFrame();
    EXPECT_TRUE(picture("inventoryBoard235_606.png"));
    EXPECT_FALSE(picture("slots_362x673.png"));
    EXPECT_FALSE(picture("leftArrow.png"));
    EXPECT_FALSE(picture(inventoryPictureName(2)));
}

TEST_F(InventoryTest, ArrowHighlightFollowsTheHoverLabel) {
    // update(time, mouseX, mouseY) with the mouse on the right arrow. Only that arrow's highlight
    // is drawn, at 931, the left edge of the arrow's rectangle.
    gui.update(0, 960, 700);
    drawFrame();
    const auto over = picture("rightArrowMouseOver.png");
    ASSERT_TRUE(over);
    EXPECT_EQ(over->x, 931);
    EXPECT_FALSE(picture("leftArrowMouseOver.png"));
}

// screenOffsetX is subtracted both when drawing and when hit-testing. Slot 0 is drawn at 372 - 128
// = 244, and a press at 272 takes object 0.
TEST_F(InventoryTest, NarrowScreenShiftsTheSlots) {
    screenOffsetX = 128;
    take({0});
    drawFrame();
    const auto call = picture(inventoryPictureName(0));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->x, 372 - 128);
    press(400 - 128, slotCentreY);
    EXPECT_EQ(objectInHand, 0);
}

TEST_F(InventoryTest, CapitalisedPicturesComeFromTheSameArchive) {
    ASSERT_NE(gui.imageInventoryObject[80], nullptr);
    // Entry 80 is loaded from a path inside Graphics.zip, the same archive as the other inventory
    // pictures.
    EXPECT_EQ(gui.imageInventoryObject[80]->url, "zip::Graphics.zip//Graphics/gui/inventory/magnet.png");
}

// Sets scene type 2 in every test, so the hidden-object name grid is drawn instead of the bar.
class NameGridTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        scene.sceneType = 2;
    }
    // Fills all 12 list entries: the first `count` are named object0, object1, … and made visible,
    // and the rest are emptied and hidden, so no fixture entry leaks into the grid.
    void list(int count) {
        for (int k = 0; k < 12; ++k) {
            hiddenObjectList[k].name = k < count ? "object" + std::to_string(k) : "";
            hiddenObjectList[k].isVisible = k < count ? 1 : 0;
        }
    }
    // The grid has 4 columns and 3 rows: cell % 4 picks the column and cell / 4 the row. Each name
    // is centred on its column's x. For example, cell 5 lies in column 1 (x 551) and row 1 (y
    // 713), so its text starts at 551 - width / 2.
    void expectInCell(int entry, int cell) {
        const std::string name = "object" + std::to_string(entry);
        const auto call = text(name);
        ASSERT_TRUE(call) << name;
        constexpr int columnX[] = {379, 551, 723, 895};
        constexpr int rowY[] = {691, 713, 735};
        EXPECT_EQ(call->x, columnX[cell % 4] - platform::textWidth(name) / 2) << name;
        EXPECT_EQ(call->y, rowY[cell / 4]) << name;
    }
};

// Cell k holds entry 11 - k, so entry 11 is at the top left and entry 0 at the bottom right.
TEST_F(NameGridTest, FullListFillsTheGridFromTheLastEntry) {
    list(12);
    drawFrame();
    for (int cell = 0; cell < 12; ++cell) expectInCell(11 - cell, cell);
}

// Three entries fill cells 11, 10 and 9 and leave cells 0 to 8 blank. Exactly three text calls in
// the whole frame show that nothing else writes text there.
TEST_F(NameGridTest, ShortListLeavesTheFirstCellsBlank) {
    list(3);
    drawFrame();
    expectInCell(0, 11);
    expectInCell(1, 10);
    expectInCell(2, 9);
    int texts = 0;
    for (const auto& call : backend->lastFrame()) texts += call.kind == platform::DrawCall::Kind::Text ? 1 : 0;
    EXPECT_EQ(texts, 3);
}

TEST_F(NameGridTest, OnlyInPlay) {
    list(12);
    // With a message box up in mode 4, no names are drawn.
    guiMode = 4;
    gui.showMsgBox(1);
    drawFrame();
    EXPECT_FALSE(text("object0"));
}

}  // namespace
}  // namespace guitest
