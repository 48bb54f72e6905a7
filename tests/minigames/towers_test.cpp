// The towers on the chapel altar (minigame 8): four rings on three pegs, one at a
// time, never onto a smaller ring; solved with the stack on the third peg.
#include <random>

#include "minigames/minigame_fixture.h"
#include "minigames/minigame_towers.h"

namespace {

using Pegs = std::array<std::array<int, 4>, 3>;
const Pegs startPegs{{{0, 1, 2, 3}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}};
constexpr int pegX[3] = {472, 647, 822};  // the middle of each peg's click band
constexpr int pegY = 480;

class Towers : public MinigameTest {
protected:
    TMiniGameTowers& towers() { return dynamic_cast<TMiniGameTowers&>(puzzle(8)); }
    void press(int peg) { game.click(pegX[peg], pegY); }
    void move(int from, int to) {
        press(from);
        press(to);
    }
    Pegs pegs() {
        Pegs p{};
        for (size_t i = 0; i < 3; ++i) p[i] = towers().tower[i].slot;
        return p;
    }
    // Where ring `ring` stands, -1 while it is carried.
    int pegOf(int ring) {
        for (int p = 0; p < 3; ++p)
            for (int s : towers().tower[static_cast<size_t>(p)].slot)
                if (s == ring) return p;
        return -1;
    }
    // Brings rings `ring`..3 onto peg `target` from any legal position, largest at the
    // bottom: the rings above go out of the way, this one moves, they come back on it.
    void gather(int ring, int target) {
        if (ring > 3) return;
        const int from = pegOf(ring);
        if (from == target) {
            gather(ring + 1, target);
            return;
        }
        const int spare = 3 - from - target;
        gather(ring + 1, spare);
        move(from, target);
        gather(ring + 1, target);
    }
    // Puts a carried ring down on the first peg that takes it.
    void putDownWhatIsCarried() {
        for (int p = 0; p < 3 && towers().pieceInHand != -1; ++p) press(p);
        ASSERT_EQ(towers().pieceInHand, -1) << "a carried ring always has a peg to go back to";
    }
    // Every ring is once on a peg or in the hand; no ring lies on a smaller one.
    void expectALegalPosition() {
        std::array<int, 4> seen{};
        if (towers().pieceInHand != -1) ++seen[static_cast<size_t>(towers().pieceInHand)];
        for (const auto& peg : pegs()) {
            bool gap = false;
            for (size_t h = 0; h < 4; ++h) {
                if (peg[h] == -1) {
                    gap = true;
                    continue;
                }
                EXPECT_FALSE(gap) << "a ring floats above an empty height";
                ++seen[static_cast<size_t>(peg[h])];
                if (h > 0 && peg[h - 1] != -1) {
                    EXPECT_LT(peg[h - 1], peg[h]) << "a ring on a smaller one";
                }
            }
        }
        EXPECT_EQ(seen, (std::array<int, 4>{1, 1, 1, 1}));
    }
};

// The stack from peg 1 to peg 3 in the fifteen moves the rules allow at the least.
constexpr std::array<std::pair<int, int>, 15> shortestSolution{{
    {0, 1}, {0, 2}, {1, 2}, {0, 1}, {2, 0}, {2, 1}, {0, 1}, {0, 2},
    {1, 2}, {1, 0}, {2, 0}, {1, 2}, {0, 1}, {0, 2}, {1, 2},
}};

TEST_F(Towers, FifteenMovesSolveItAndOpenTheAltar) {
    enter(8, 70);
    EXPECT_EQ(pegs(), startPegs);
    EXPECT_EQ(gameLogic->logicMinigame[8].sceneMayBePlayed, 1) << "no object is needed first";
    for (size_t i = 0; i + 1 < shortestSolution.size(); ++i) move(shortestSolution[i].first, shortestSolution[i].second);
    EXPECT_EQ(towers().isFinished, 0);
    EXPECT_EQ(gameLogic->logicMinigame[8].sceneOpen, 1);
    move(shortestSolution.back().first, shortestSolution.back().second);

    EXPECT_EQ(pegs()[2], (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(towers().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[8].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicFlag[72], 1);
    EXPECT_EQ(gameLogic->logicObject[56].isAlive, 1) << "the altar's small key";
    EXPECT_EQ(minigameToUnload, 8);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 70);
}

TEST_F(Towers, ARingNeverGoesOnASmallerOne) {
    enter(8, 70);
    move(0, 2);  // ring 3, the smallest, to peg 3
    press(0);
    ASSERT_EQ(towers().pieceInHand, 2);
    press(2);
    EXPECT_EQ(towers().pieceInHand, 2) << "ring 2 is larger than ring 3: refused, still carried";
    EXPECT_EQ(pegs()[2], (std::array<int, 4>{3, -1, -1, -1}));
    press(1);
    EXPECT_EQ(towers().pieceInHand, -1) << "an empty peg takes any ring";
    EXPECT_EQ(pegs()[1], (std::array<int, 4>{2, -1, -1, -1}));
    move(2, 1);  // the smallest onto ring 2 is allowed
    EXPECT_EQ(pegs()[1], (std::array<int, 4>{2, 3, -1, -1}));
    EXPECT_EQ(pegs()[2], (std::array<int, 4>{-1, -1, -1, -1}));

    press(2);
    EXPECT_EQ(towers().pieceInHand, -1) << "an empty peg gives nothing";
    // A ring goes back where it came from.
    press(0);
    press(0);
    EXPECT_EQ(pegs()[0], (std::array<int, 4>{0, 1, -1, -1}));
    EXPECT_EQ(towers().pieceInHand, -1);
}

TEST_F(Towers, OnlyTheThirdPegCounts) {
    enter(8, 70);
    // The same moves with pegs 2 and 3 exchanged build the stack on peg 2.
    for (const auto& [from, to] : shortestSolution) move(from == 0 ? 0 : 3 - from, to == 0 ? 0 : 3 - to);
    EXPECT_EQ(pegs()[1], (std::array<int, 4>{0, 1, 2, 3}));
    game.frames(3);
    EXPECT_EQ(towers().isFinished, 0);
    EXPECT_EQ(gameLogic->logicMinigame[8].sceneOpen, 1);
    EXPECT_EQ(gameLogic->currentSceneType, 1);
}

TEST_F(Towers, OnlyPressesInsideAPegsBandReachIt) {
    enter(8, 70);
    const std::pair<int, int> outside[] = {{472, 400}, {472, 556}, {432, 480}, {512, 480}, {609, 480},
                                           {687, 480}, {784, 480}, {859, 480}, {560, 480}, {472, 300}};
    for (auto [x, y] : outside) {
        game.click(x, y);
        EXPECT_EQ(towers().pieceInHand, -1) << x << "," << y;
    }
    const std::pair<int, int> inside[] = {{433, 401}, {511, 555}};
    for (auto [x, y] : inside) {
        game.click(x, y);
        EXPECT_EQ(towers().pieceInHand, 3) << x << "," << y;
        game.click(x, y);
        EXPECT_EQ(towers().pieceInHand, -1) << x << "," << y;
    }
    game.click(610, 480);
    EXPECT_EQ(towers().pieceInHand, -1) << "peg 2 is empty";
    game.click(858, 480);
    EXPECT_EQ(towers().pieceInHand, -1) << "peg 3 is empty";
}

TEST_F(Towers, ThePictureFollowsThePegsAndTheHand) {
    enter(8, 70);
    press(0);
    game.backend->setMouse(700, 300);
    game.frames(1);
    const auto& drawn = game.backend->lastFrame();
    auto at = [&](const std::string& file) {
        std::vector<std::pair<float, float>> places;
        for (const auto& call : drawn)
            if (call.name.ends_with("/8/" + file)) places.emplace_back(call.x, call.y);
        return places;
    };
    // Rings at x 434 + 175 per peg, y 533, 508, 485 for heights 0..2; the carried one on the cursor.
    EXPECT_EQ(at("ring0.png"), (std::vector<std::pair<float, float>>{{434, 533}}));
    EXPECT_EQ(at("ring1.png"), (std::vector<std::pair<float, float>>{{434, 508}}));
    EXPECT_EQ(at("ring2.png"), (std::vector<std::pair<float, float>>{{434, 485}}));
    EXPECT_EQ(at("ring3.png"), (std::vector<std::pair<float, float>>{{660, 285}}));
    press(2);
    press(2);
    press(1);
    EXPECT_EQ(at("ring3.png"), (std::vector<std::pair<float, float>>{{434 + 175, 533}}));
}

TEST_F(Towers, OnTheNarrowScreenPegsAndRingsMoveLeftBy128) {
    enter(8, 70);
    screenOffsetX = 128;
    game.click(pegX[0] - 128, pegY);
    EXPECT_EQ(towers().pieceInHand, 3);
    game.click(pegX[2], pegY);  // where peg 3 is on the wide screen: past it on the narrow one
    EXPECT_EQ(towers().pieceInHand, 3);
    game.click(pegX[2] - 128, pegY);
    EXPECT_EQ(pegs()[2], (std::array<int, 4>{3, -1, -1, -1}));
    bool drawnShifted = false;
    for (const auto& call : game.backend->lastFrame())
        if (call.name.ends_with("/8/ring3.png")) drawnShifted = call.x == 434 + 350 - 128 && call.y == 533;
    EXPECT_TRUE(drawnShifted);
    screenOffsetX = 0;
}

TEST_F(Towers, LeavingKeepsTheRingsAndResetRestacksThem) {
    enter(8, 70);
    move(0, 2);
    press(0);  // ring 2 carried out of the puzzle
    leave();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 70);
    enter(8, 70);
    EXPECT_EQ(towers().pieceInHand, 2);
    EXPECT_EQ(pegs()[0], (std::array<int, 4>{0, 1, -1, -1}));
    EXPECT_EQ(pegs()[2], (std::array<int, 4>{3, -1, -1, -1}));

    pressHelp();
    EXPECT_EQ(towers().showHelp, 1);
    press(1);
    EXPECT_EQ(towers().showHelp, 0);
    EXPECT_EQ(towers().pieceInHand, 2) << "the press only closed the help";

    pressReset();
    EXPECT_EQ(pegs(), startPegs);
    EXPECT_EQ(towers().pieceInHand, -1);
}

TEST_F(Towers, APressLetsAHeldObjectGo) {
    enter(8, 70);
    hold(15);
    game.click(640, 620);  // the back area with something held does not leave
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->currentSceneType, 1);
    hold(15);
    press(0);
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(towers().pieceInHand, 3);
}

// However the rings have been moved about, the stack can still be built on peg 3.
TEST_F(Towers, EveryPositionPlayCanReachIsSolvable) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Solved by the seed before: a solved stack would finish again on entry.
        towers().isFinished = 0;
        towers().reset();
        enter(8, 70);
        std::mt19937 random(seed);
        for (int i = 0; i < 40; ++i) {
            press(static_cast<int>(random() % 3));
            if (towers().isFinished == 1) break;
        }
        if (towers().isFinished == 0) {
            expectALegalPosition();
            putDownWhatIsCarried();
            gather(0, 2);
        }
        EXPECT_EQ(towers().isFinished, 1);
        EXPECT_EQ(gameLogic->logicMinigame[8].sceneOpen, 0);
        game.settleFade();
        ASSERT_EQ(gameLogic->currentSceneID, 70);
    }
}

}  // namespace
