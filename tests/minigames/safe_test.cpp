// The wall safe (minigame 12): twenty coins from the table into the pockets of
// the door, each coin into its own pocket; the open safe leads into scene 83.
#include "minigames/minigame_fixture.h"
#include "minigames/minigame_seif.h"
#include "minigames/minigame_table.h"

namespace {

struct Box {
    int x, y, w, h;
    bool contains(int px, int py) const { return px > x && px < x + w && py > y && py < y + h; }
};

// The pockets on the door and the coins' places on the table; coin i belongs in pocket i.
constexpr Box pocket[20] = {
    {729, 86, 65, 66},  {808, 85, 63, 63},  {882, 86, 59, 58},  {950, 89, 50, 51},  {731, 187, 65, 65},
    {808, 186, 63, 62}, {882, 188, 59, 58}, {950, 190, 50, 51}, {731, 285, 66, 66}, {809, 286, 63, 61},
    {882, 286, 59, 58}, {950, 288, 50, 51}, {733, 388, 68, 70}, {810, 392, 63, 63}, {884, 394, 58, 57},
    {949, 396, 50, 51}, {733, 490, 66, 66}, {810, 489, 63, 63}, {884, 493, 57, 58}, {949, 494, 51, 51},
};
constexpr Box table[20] = {
    {249, 350, 68, 59}, {193, 345, 62, 54}, {275, 325, 50, 46}, {290, 482, 42, 41}, {206, 476, 68, 58},
    {213, 322, 62, 53}, {439, 282, 50, 46}, {271, 292, 42, 41}, {395, 351, 69, 59}, {297, 292, 62, 52},
    {217, 380, 50, 46}, {338, 481, 42, 41}, {449, 323, 68, 61}, {191, 220, 61, 51}, {166, 475, 49, 45},
    {405, 319, 42, 41}, {304, 361, 69, 59}, {359, 291, 62, 54}, {336, 335, 49, 46}, {374, 334, 42, 41},
};

// A point of coin i's place on the table that no coin drawn after it covers:
// the part of the coin the player sees and presses.
bool visiblePoint(int coin, int& px, int& py) {
    const Box& b = table[coin];
    for (int y = b.y + 1; y < b.y + b.h; ++y)
        for (int x = b.x + 1; x < b.x + b.w; ++x) {
            bool covered = false;
            for (int later = coin + 1; later < 20; ++later) covered = covered || table[later].contains(x, y);
            if (!covered) {
                px = x;
                py = y;
                return true;
            }
        }
    return false;
}

class Safe : public MinigameTest {
protected:
    TMiniGameSeif& safe() { return dynamic_cast<TMiniGameSeif&>(puzzle(12)); }
    void enterSafe() { enter(12, 81); }
    void pickUp(int coin) {
        int x = 0, y = 0;
        ASSERT_TRUE(visiblePoint(coin, x, y)) << "coin " << coin << " is wholly covered";
        game.click(x, y);
        ASSERT_EQ(safe().coinSelected, coin);
    }
    void pressPocket(int i) { game.click(pocket[i].x + pocket[i].w / 2, pocket[i].y + pocket[i].h / 2); }
    int placedCount() {
        int n = 0;
        for (int placed : safe().coinPlaced) n += placed;
        return n;
    }
};

TEST_F(Safe, TwentyCoinsIntoTheirPocketsOpenTheSafeIntoScene83) {
    EXPECT_EQ(minigameRow(12)->placedObject, -1) << "the safe takes no inventory object";
    enterSafe();
    EXPECT_EQ(gameLogic->logicMinigame[12].sceneMayBePlayed, 1) << "playable from the start";
    for (int coin = 0; coin < 20; ++coin) {
        pickUp(coin);
        pressPocket(coin);
        EXPECT_EQ(safe().coinPlaced[static_cast<size_t>(coin)], 1) << coin;
        EXPECT_EQ(safe().coinSelected, -1);
        if (coin < 19) {
            ASSERT_EQ(safe().isFinished, 0) << "still closed with " << coin + 1 << " coins";
        }
    }
    EXPECT_EQ(safe().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[12].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicScene[83].sceneOpen, 1);
    EXPECT_EQ(gameLogic->logicHint[158].status, 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 83) << "into the open safe, not back to the tunnel";
}

TEST_F(Safe, ACoinInAWrongPocketFallsBackOnTheTable) {
    enterSafe();
    pickUp(5);
    pressPocket(4);
    EXPECT_EQ(safe().coinSelected, -1);
    EXPECT_EQ(placedCount(), 0);
    pickUp(5);
    pressPocket(5);
    EXPECT_EQ(safe().coinPlaced[5], 1);

    // A placed coin's pocket only releases what is carried.
    pickUp(7);
    pressPocket(5);
    EXPECT_EQ(safe().coinSelected, -1);
    EXPECT_EQ(safe().coinPlaced[7], 0);
    EXPECT_EQ(placedCount(), 1);

    // A placed coin is no longer on the table: its old place gives nothing.
    game.click(240, 330);  // inside coin 5's place only
    EXPECT_EQ(safe().coinSelected, -1);

    // Another coin taken from the table replaces the carried one.
    pickUp(0);
    pickUp(13);
    pressPocket(0);
    EXPECT_EQ(safe().coinPlaced[0], 0);
    EXPECT_EQ(safe().isFinished, 0);
}

TEST_F(Safe, OverlappingCoinsGiveTheOneOnTop) {
    enterSafe();
    // Coins 4 and 14 overlap at the left edge of coin 4; 14 lies on top.
    game.click(210, 500);
    EXPECT_EQ(safe().coinSelected, 14);
    // Once 14 is in its pocket, the same point gives coin 4.
    pressPocket(14);
    game.click(210, 500);
    EXPECT_EQ(safe().coinSelected, 4);
}

TEST_F(Safe, ResetLeavingAndHelp) {
    enterSafe();
    for (int coin = 19; coin >= 1; --coin) {
        game.click(table[coin].x + table[coin].w / 2, table[coin].y + table[coin].h / 2);
        ASSERT_EQ(safe().coinSelected, coin) << "the coins above it are already in their pockets";
        pressPocket(coin);
    }
    ASSERT_EQ(placedCount(), 19);
    pickUp(0);

    // Leaving keeps the coins where they are, also the one on the cursor.
    leave();
    EXPECT_EQ(gameLogic->currentSceneID, 81);
    EXPECT_EQ(gameLogic->logicMinigame[12].sceneOpen, 1);
    enterSafe();
    EXPECT_EQ(placedCount(), 19);
    EXPECT_EQ(safe().coinSelected, 0);

    pressHelp();
    EXPECT_EQ(safe().showHelp, 1);
    pressPocket(0);
    EXPECT_EQ(safe().showHelp, 0);
    EXPECT_EQ(safe().coinPlaced[0], 0) << "the press only closed the help";
    EXPECT_EQ(safe().coinSelected, 0);

    pressReset();
    EXPECT_EQ(placedCount(), 0) << "all twenty back on the table";
    EXPECT_EQ(safe().coinSelected, -1);
    EXPECT_EQ(safe().isFinished, 0);
}

TEST_F(Safe, EveryPictureIsInThePack) {
    platform::recordLoads(true);
    enterSafe();
    int loads = 0;
    for (const platform::LoadRecord& load : platform::loadRecords()) {
        if (load.url.find("minigame") == std::string::npos && load.url.find("navdown") == std::string::npos) continue;
        ++loads;
        EXPECT_TRUE(load.ok) << load.url;
    }
    platform::recordLoads(false);
    EXPECT_EQ(loads, 1 + 2 * 20 + 1 + 2) << "background, coins, rims, back cursor and help";
    for (int i = 0; i < 20; ++i) {
        EXPECT_NE(safe().imageCoinDown[static_cast<size_t>(i)], nullptr) << i;
        EXPECT_NE(safe().imageCoinUp[static_cast<size_t>(i)], nullptr) << i;
    }
}

TEST_F(Safe, AHeldInventoryObjectGoesBackToTheBar) {
    enterSafe();
    hold(94);
    pickUp(3);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[94].taken, 1) << "released, not used";
}

}  // namespace
