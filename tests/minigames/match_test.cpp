// The rune tiles (minigame 11): the Runes fill four gaps, then tiles are turned
// two at a time; equal pairs vanish and an empty board solves it.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "minigames/minigame_fixture.h"
#include "minigames/minigame_match.h"

namespace {

constexpr std::array<int, 4> rowTop{146, 240, 335, 429};
int tileX(int slot) { return 419 + 66 * (slot % 7); }
int tileY(int slot) { return rowTop[static_cast<size_t>(slot / 7)]; }

// The faces 0..7 a fair deal holds: four of 0..5, two of 6 and 7.
constexpr std::array<int, 8> fairCount{4, 4, 4, 4, 4, 4, 2, 2};

std::array<int, 8> countFaces(const std::array<int, 28>& board) {
    std::array<int, 8> count{};
    for (int face : board)
        if (face >= 0 && face < 8) ++count[static_cast<size_t>(face)];
    return count;
}

class Match : public MinigameTest {
protected:
    TMiniGameMatch2& match() { return dynamic_cast<TMiniGameMatch2&>(puzzle(11)); }
    void press(int slot) { game.click(tileX(slot) + 30 - screenOffsetX, tileY(slot) + 47); }
    void putTheRunesIn() {
        hold(83);
        game.click(640, 80);
        ASSERT_EQ(match().isRune, 1);
    }
    // What the last frame showed on each tile place: "back", a face number, or
    // nothing for an empty place.
    std::map<int, std::string> shown() {
        std::map<int, std::string> tiles;
        const std::string folder = "minigames/11/";
        for (const platform::DrawCall& call : game.backend->lastFrame()) {
            const size_t at = call.name.find(folder);
            if (call.kind != platform::DrawCall::Kind::Image || at == std::string::npos) continue;
            const std::string file = call.name.substr(at + folder.size());
            if (file == "help.png") continue;
            for (int slot = 0; slot < 28; ++slot)
                if (static_cast<int>(call.x) == tileX(slot) && static_cast<int>(call.y) == tileY(slot))
                    tiles[slot] = file == "back.png" ? "back" : file.substr(0, file.find('.'));
        }
        return tiles;
    }
    // The pair stays up until more than a second after the second tile was turned.
    void waitForThePair() { game.frames(100); }
};

TEST_F(Match, BeforeTheRunesFourPlacesAreEmptyAndNothingTurns) {
    enter(11, 58);
    std::map<int, std::string> expected;
    for (int slot = 0; slot < 28; ++slot)
        if (slot != 2 && slot != 6 && slot != 10 && slot != 18) expected[slot] = "back";
    EXPECT_EQ(shown(), expected);

    const auto board = match().rune;
    hold(79);
    press(0);
    EXPECT_EQ(objectInHand, -1) << "another object is only let go";
    EXPECT_EQ(match().isRune, 0);
    press(0);
    pressHelp();
    pressReset();
    EXPECT_EQ(match().runeSelected1, -1);
    EXPECT_EQ(match().showHelp, 0);
    EXPECT_EQ(match().rune, board) << "reset does not deal before the runes are in";
    EXPECT_EQ(gameApp->myGui->textToDisplay, "I should find the missing item first.");
}

// Plays as a player with a good memory: turns the tiles in pairs, remembers the
// faces shown, then turns the pairs it has seen.
TEST_F(Match, TheRunesGoInAndClearingTheBoardFromTheScreenSolvesIt) {
    enter(11, 58);
    putTheRunesIn();
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[83].taken, 0) << "the host took the Runes from the bar";
    EXPECT_EQ(gameLogic->logicMinigame[11].sceneMayBePlayed, 1);
    game.frames(1);
    EXPECT_EQ(shown().size(), 28u);

    std::map<int, std::string> seen;
    for (int slot = 0; slot < 28; slot += 2) {
        press(slot);
        press(slot + 1);
        const auto up = shown();
        ASSERT_NE(up.at(slot), "back");
        ASSERT_NE(up.at(slot + 1), "back");
        seen[slot] = up.at(slot);
        seen[slot + 1] = up.at(slot + 1);
        waitForThePair();
        if (seen[slot] == seen[slot + 1]) {
            EXPECT_EQ(shown().count(slot), 0u) << "an equal pair vanishes";
            seen.erase(slot);
            seen.erase(slot + 1);
        } else {
            EXPECT_EQ(shown().at(slot), "back") << "an unequal pair turns back";
        }
    }
    while (!seen.empty()) {
        ASSERT_EQ(gameLogic->logicMinigame[11].sceneOpen, 1);
        const int first = seen.begin()->first;
        int second = -1;
        for (const auto& [slot, face] : seen)
            if (slot != first && face == seen[first]) second = slot;
        ASSERT_NE(second, -1) << "every face shown has its twin on the board";
        press(first);
        press(second);
        waitForThePair();
        seen.erase(first);
        seen.erase(second);
    }
    EXPECT_EQ(gameLogic->logicMinigame[11].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicScene[76].sceneOpen, 1);
    EXPECT_EQ(gameLogic->logicFlag[91], 1);
    EXPECT_EQ(gameLogic->logicHint[149].status, 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 58);
}

TEST_F(Match, APairIsShownForJustOverASecond) {
    enter(11, 58);
    putTheRunesIn();
    auto& m = match();
    // Two different faces and two equal ones, read from the deal.
    int a = 0, b = 1;
    while (m.rune[static_cast<size_t>(a)] == m.rune[static_cast<size_t>(b)]) ++b;
    press(a);
    EXPECT_EQ(m.runeSelected1, a);
    press(a);
    EXPECT_EQ(m.runeSelected2, -1) << "the first tile pressed again does nothing";
    press(b);
    EXPECT_EQ(m.timePause, 1);
    const int third = b == 2 ? 3 : 2;
    press(third);
    EXPECT_EQ(m.runeSelected1, a) << "no tile turns while a pair is shown";
    EXPECT_EQ(m.runeSelected2, b);
    // The second tile turned in the first frame of its click, four 10 ms frames
    // ago; the pair goes down in the first frame more than 1000 ms after it.
    game.frames(97);
    EXPECT_EQ(m.timePause, 1);
    EXPECT_EQ(shown().at(a), std::to_string(m.rune[static_cast<size_t>(a)]));
    game.frames(1);
    EXPECT_EQ(m.timePause, 0);
    EXPECT_EQ(m.runeSelected1, -1);
    EXPECT_EQ(shown().at(a), "back");
    EXPECT_EQ(shown().at(b), "back");

    int c = 0, d = -1;
    for (int s = 1; s < 28 && d == -1; ++s)
        if (m.rune[static_cast<size_t>(s)] == m.rune[0]) d = s;
    ASSERT_NE(d, -1);
    press(c);
    press(d);
    waitForThePair();
    EXPECT_EQ(m.rune[static_cast<size_t>(c)], -1);
    EXPECT_EQ(m.rune[static_cast<size_t>(d)], -1);
    press(c);
    EXPECT_EQ(m.runeSelected1, -1) << "a removed tile does not turn";
}

TEST_F(Match, ResetDealsAgainAndEndsAShownPair) {
    enter(11, 58);
    putTheRunesIn();
    std::set<std::array<int, 28>> deals{match().rune};
    press(0);
    press(1);
    ASSERT_EQ(match().timePause, 1);
    pressReset();
    EXPECT_EQ(match().timePause, 0);
    EXPECT_EQ(match().runeSelected1, -1);
    EXPECT_EQ(match().runeSelected2, -1);
    deals.insert(match().rune);
    pressReset();
    deals.insert(match().rune);
    EXPECT_EQ(deals.size(), 3u) << "each reset deals anew";
    for (const auto& deal : deals) EXPECT_EQ(countFaces(deal), fairCount);
    // The next pair is compared as usual after the reset.
    press(5);
    EXPECT_EQ(match().runeSelected1, 5);
    game.frames(150);
    EXPECT_EQ(match().runeSelected1, 5) << "a lone tile stays up";
}

TEST_F(Match, LeavingKeepsTheBoardAndHelpClosesOnTheNextPress) {
    enter(11, 58);
    putTheRunesIn();
    int twin = 1;
    while (match().rune[static_cast<size_t>(twin)] != match().rune[0]) ++twin;
    press(0);
    press(twin);
    waitForThePair();
    const auto board = match().rune;
    press(3);
    leave();
    EXPECT_EQ(gameLogic->currentSceneID, 58);
    enter(11, 58);
    EXPECT_EQ(match().rune, board);
    EXPECT_EQ(match().runeSelected1, 3);
    pressHelp();
    EXPECT_EQ(match().showHelp, 1);
    press(4);
    EXPECT_EQ(match().showHelp, 0);
    EXPECT_EQ(match().runeSelected2, -1) << "the press only closed the help";
    hold(79);
    leave();
    EXPECT_EQ(objectInHand, -1) << "the back area with an object held lets it go and leaves";
    EXPECT_EQ(gameLogic->currentSceneID, 58);
}

// Every deal holds fourteen pairs and is cleared by turning its pairs: played
// on the puzzle object for many seeds of the deal's random numbers.
TEST_F(Match, EveryDealIsFourteenPairsThatClear) {
    gameLogic->logicMinigame[11].sceneMayBePlayed = 1;
    TMiniGameMatch2& m = match();
    m.init();
    ASSERT_EQ(m.isRune, 1);
    auto turn = [&](int slot) {
        game.backend->setMouse(tileX(slot) + 30, tileY(slot) + 47);
        game.backend->setMouseButton(1, true);
        m.checkInput(tileX(slot) + 30, tileY(slot) + 47, -1);
        game.backend->setMouseButton(1, false);
        platform::flushMouse();
    };
    // Dealing leaves the game's own random numbers (and so every recorded game) alone.
    platform::seedRnd(7);
    const double undisturbed = platform::rnd(0, 1);
    platform::seedRnd(7);
    m.reset();
    EXPECT_EQ(platform::rnd(0, 1), undisturbed);

    std::set<std::array<int, 28>> deals;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        m.dealRandom.seed(seed);
        m.reset();
        m.isFinished = 0;
        deals.insert(m.rune);
        ASSERT_EQ(countFaces(m.rune), fairCount) << "seed " << seed;
        const std::array<int, 28> deal = m.rune;
        std::vector<bool> cleared(28, false);
        for (int first = 0; first < 28; ++first) {
            if (cleared[static_cast<size_t>(first)]) continue;
            int second = first + 1;
            while (second < 28 && (cleared[static_cast<size_t>(second)] || deal[static_cast<size_t>(second)] != deal[static_cast<size_t>(first)]))
                ++second;
            ASSERT_LT(second, 28) << "seed " << seed << ": face " << deal[static_cast<size_t>(first)] << " has no twin";
            turn(first);
            turn(second);
            ASSERT_EQ(m.timePause, 1);
            m.update(m.timeLastCheck + 1000);
            ASSERT_EQ(m.timePause, 1) << "shown for more than a second";
            m.update(m.timeLastCheck + 1001);
            cleared[static_cast<size_t>(first)] = cleared[static_cast<size_t>(second)] = true;
            ASSERT_EQ(m.rune[static_cast<size_t>(first)], -1) << "seed " << seed;
        }
        EXPECT_EQ(m.isFinished, 1) << "seed " << seed;
    }
    EXPECT_GT(deals.size(), 490u) << "the deals are random";
}

}  // namespace
