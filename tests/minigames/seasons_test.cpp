// The rune square (minigame 10): the Cross goes in the middle, then the twelve
// runes are carried from the storage columns to the sides of their seasons.
#include <array>

#include "minigames/minigame_fixture.h"
#include "minigames/minigame_seasons.h"

namespace {

// Top-left corners of the 24 places: the left and right storage columns, then
// the top, right, bottom and left sides of the square.
constexpr std::array<std::array<int, 2>, 24> corner{{
    {332, 171}, {332, 236}, {332, 301}, {332, 365}, {332, 431}, {332, 496},
    {898, 171}, {898, 236}, {898, 301}, {898, 365}, {898, 431}, {898, 496},
    {546, 200}, {613, 200}, {674, 200},
    {742, 265}, {742, 331}, {742, 396},
    {546, 460}, {613, 460}, {674, 460},
    {481, 266}, {481, 331}, {481, 396},
}};

using Places = std::array<int, 12>;
// Where rune 0..11 lies at the start.
constexpr Places start{6, 4, 9, 1, 5, 8, 0, 10, 2, 7, 11, 3};

class Seasons : public MinigameTest {
protected:
    TMiniGameSeasons& seasons() { return dynamic_cast<TMiniGameSeasons&>(puzzle(10)); }
    // A press in the middle of place `slot`.
    void press(int slot) {
        game.click(corner[static_cast<size_t>(slot)][0] + 29 - screenOffsetX, corner[static_cast<size_t>(slot)][1] + 30);
    }
    // Carries the rune lying on `from` to the empty place `to`.
    void carry(int from, int to) {
        press(from);
        press(to);
    }
    Places places() { return seasons().rune; }
    void putTheCrossIn() {
        hold(79);
        game.click(640, 360);
        ASSERT_EQ(seasons().isCross, 1);
    }
};

TEST_F(Seasons, TheCrossGoesInAndEveryRuneToItsSeasonSolvesIt) {
    gameLogic->logicFlag[90] = 1;
    gameLogic->logicHotspot[57].isActive = 1;
    enter(10, 59);
    putTheCrossIn();
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[79].taken, 0) << "the host took the Cross from the bar";
    EXPECT_EQ(gameLogic->logicMinigame[10].sceneMayBePlayed, 1);

    // Each side takes its three runes in any order: the top one gets 2, 0, 1.
    const std::array<int, 12> target{13, 14, 12, 15, 16, 17, 20, 19, 18, 21, 22, 23};
    for (int rune = 0; rune < 12; ++rune) {
        ASSERT_EQ(seasons().isFinished, 0) << "before rune " << rune;
        carry(start[static_cast<size_t>(rune)], target[static_cast<size_t>(rune)]);
        EXPECT_EQ(seasons().rune[static_cast<size_t>(rune)], target[static_cast<size_t>(rune)]);
        EXPECT_EQ(seasons().runeUp, -1);
    }
    EXPECT_EQ(seasons().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[10].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicScene[75].sceneOpen, 1);
    EXPECT_EQ(gameLogic->logicFlag[90], 0);
    EXPECT_EQ(gameLogic->logicHotspot[57].isActive, 0);
    EXPECT_EQ(gameLogic->logicHint[147].status, 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 59);
}

TEST_F(Seasons, ARuneOnTheWrongSideKeepsItOpen) {
    enter(10, 59);
    putTheCrossIn();
    // Everything in place but runes 2 (top) and 3 (right) exchanged.
    const std::array<int, 12> target{12, 13, 15, 14, 16, 17, 18, 19, 20, 21, 22, 23};
    for (int rune = 0; rune < 12; ++rune) carry(start[static_cast<size_t>(rune)], target[static_cast<size_t>(rune)]);
    EXPECT_EQ(seasons().isFinished, 0);
    // Swapping them through the hand finishes it.
    press(15);
    EXPECT_EQ(seasons().runeUp, 2);
    press(14);
    EXPECT_EQ(seasons().runeUp, 3);
    ASSERT_EQ(seasons().isFinished, 0);
    press(15);
    EXPECT_EQ(seasons().runeUp, -1);
    EXPECT_EQ(seasons().isFinished, 1);
}

TEST_F(Seasons, WithoutTheCrossAPressOnlyLetsTheHeldObjectGo) {
    enter(10, 59);
    hold(83);
    press(6);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(seasons().isCross, 0) << "only the Cross goes in";
    EXPECT_EQ(gameLogic->InvetoryObject[83].taken, 1);
    press(6);
    pressHelp();
    pressReset();
    EXPECT_EQ(seasons().runeUp, -1);
    EXPECT_EQ(seasons().showHelp, 0);
    EXPECT_EQ(places(), start);
    EXPECT_EQ(gameApp->myGui->textToDisplay, "I should find the missing item first.");
    leave();
    EXPECT_EQ(gameLogic->currentSceneID, 59);
}

TEST_F(Seasons, TheHandTakesSwapsAndPutsBack) {
    enter(10, 59);
    putTheCrossIn();
    press(6);  // rune 0
    EXPECT_EQ(seasons().runeUp, 0);
    press(6);
    EXPECT_EQ(seasons().runeUp, 0) << "pressing its own place keeps it in the hand";
    EXPECT_EQ(places(), start);
    press(4);  // rune 1 lies there: rune 0 goes down, rune 1 comes up
    EXPECT_EQ(seasons().runeUp, 1);
    EXPECT_EQ(seasons().rune[0], 4);
    // Rune 1 still names place 4 where rune 0 now lies; the higher number is
    // found there, so the press keeps rune 1 in the hand.
    press(4);
    EXPECT_EQ(seasons().runeUp, 1);
    EXPECT_EQ(seasons().rune[0], 4);
    press(12);
    EXPECT_EQ(seasons().runeUp, -1);
    EXPECT_EQ(seasons().rune[1], 12);
    press(13);
    EXPECT_EQ(seasons().runeUp, -1) << "an empty place gives nothing";
    game.click(640, 80);
    EXPECT_EQ(seasons().runeUp, -1);

    // Going round the other way: rune 6 carried onto rune 0 finds rune 6 again.
    press(0);  // rune 6
    press(4);  // rune 0 comes up, rune 6 lies on 4
    EXPECT_EQ(seasons().runeUp, 0);
    press(4);  // rune 6 is the higher number found there: it comes back up
    EXPECT_EQ(seasons().runeUp, 6);
    EXPECT_EQ(seasons().rune[0], 4);
}

TEST_F(Seasons, LeavingKeepsTheSquareAndResetEmptiesTheHand) {
    enter(10, 59);
    putTheCrossIn();
    carry(6, 12);
    press(4);  // rune 1 in the hand
    leave();
    EXPECT_EQ(gameLogic->currentSceneID, 59);
    enter(10, 59);
    EXPECT_EQ(seasons().rune[0], 12);
    EXPECT_EQ(seasons().runeUp, 1);
    pressReset();
    EXPECT_EQ(places(), start);
    EXPECT_EQ(seasons().runeUp, -1);
    EXPECT_EQ(seasons().isCross, 1);

    pressHelp();
    EXPECT_EQ(seasons().showHelp, 1);
    press(6);
    EXPECT_EQ(seasons().showHelp, 0);
    EXPECT_EQ(seasons().runeUp, -1) << "the press only closed the help";
}

TEST_F(Seasons, TheBackAreaWithAnObjectHeldDropsItAndLeaves) {
    enter(10, 59);
    putTheCrossIn();
    hold(83);
    leave();
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 59);
}

TEST_F(Seasons, TheCrossPlacedInAnEarlierGameIsThereOnEntry) {
    gameLogic->logicMinigame[10].sceneMayBePlayed = 1;
    seasons().init();
    enter(10, 59);
    EXPECT_EQ(seasons().isCross, 1);
    press(6);
    EXPECT_EQ(seasons().runeUp, 0);
}

}  // namespace
