// The sliding panel in the chapel (minigame 9): sixteen strips swapped into two
// ordered columns, the tassel opens the doors, the ring behind them finishes it.
#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <set>

#include "gui/gui.h"
#include "minigames/minigame_fixture.h"
#include "minigames/minigame_puzzle.h"

namespace {

// Strip -> (column, row) at the start: every strip in the other column, out of order.
constexpr int startColumn[16] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
// Strip i starts at (startColumn[i], startRow[i]) and belongs at column i / 8, row i % 8. For
// example, strip 12 starts at (0, 0) and strip 0 at (1, 3).
constexpr int startRow[16] = {3, 5, 4, 1, 6, 7, 2, 0, 5, 7, 3, 4, 0, 6, 2, 1};

// These are press points at screenOffsetX 0, and the narrow-screen test subtracts 128 from the x
// values.
constexpr int tasselX = 930, tasselY = 360;
constexpr int ringX = 640, ringY = 350;

// The middle of a cell: columns at x 420..478 and 797..855, rows 50 px from y 153.
int cellX(int column) { return 449 + 377 * column; }
// For example, row 7 is centred at y 528, and column 1 at x 449 + 377 = 826.
int cellY(int row) { return 178 + 50 * row; }

class StripPuzzle : public MinigameTest {
protected:
    TMiniGamePuzzle& board() { return dynamic_cast<TMiniGamePuzzle&>(puzzle(9)); }
    void pressCell(int column, int row) { game.click(cellX(column), cellY(row)); }
    // The strip standing in a cell, as the puzzle keeps it.
    int stripAt(int column, int row) {
        // This is a linear search over all 16 strips, which returns -1 only if no strip records
        // that cell.
        for (int i = 0; i < 16; ++i) {
            const TPuzzlePiece& p = board().puzzlePiece[static_cast<size_t>(i)];
            if (p.posX == column && p.posY == row) return i;
        }
        return -1;
    }
    std::array<std::pair<int, int>, 16> layout() {
        std::array<std::pair<int, int>, 16> places{};
        // The array is indexed by strip, holding (column, row), so it compares directly with
        // startLayout().
        for (size_t i = 0; i < 16; ++i) places[i] = {board().puzzlePiece[i].posX, board().puzzlePiece[i].posY};
        return places;
    }
    static std::array<std::pair<int, int>, 16> startLayout() {
        std::array<std::pair<int, int>, 16> places{};
        for (size_t i = 0; i < 16; ++i) places[i] = {startColumn[i], startRow[i]};
        return places;
    }
    // Puts strip 0..7 in the left column and 8..15 in the right, top to bottom, by
    // swapping, with `swapsLeft` swaps held back; the player's way of solving it,
    // read off the board as the player sees it. Returns how many swaps it made.
    int arrange(int swapsLeft = 0) {
        // The swaps are planned on a local copy of the board, then played as presses. For each
        // goal cell in order, the strip that belongs there is fetched from wherever it stands.
        // Earlier cells already hold their strips, so the strip found always comes from a later
        // cell, and each misplaced strip costs exactly one swap.
        std::vector<std::pair<int, int>> swaps;
        std::array<std::array<int, 8>, 2> cell{};
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 8; ++r) cell[static_cast<size_t>(c)][static_cast<size_t>(r)] = stripAt(c, r);
        for (int want = 0; want < 16; ++want) {
            const int c = want / 8, r = want % 8;
            if (cell[static_cast<size_t>(c)][static_cast<size_t>(r)] == want) continue;
            for (int c2 = 0; c2 < 2; ++c2)
                for (int r2 = 0; r2 < 8; ++r2)
                    if (cell[static_cast<size_t>(c2)][static_cast<size_t>(r2)] == want) {
                        // Cells are encoded as column * 8 + row: the swap goes from where strip
                        // `want` stands to its goal cell `want`.
                        swaps.emplace_back(c2 * 8 + r2, want);
                        std::swap(cell[static_cast<size_t>(c2)][static_cast<size_t>(r2)],
                                  cell[static_cast<size_t>(c)][static_cast<size_t>(r)]);
                    }
        }
        // The count is clamped at 0, so a swapsLeft larger than the plan plays nothing. For
        // example, 12 planned swaps with swapsLeft 1 play the first 11.
        const size_t made = swaps.size() > static_cast<size_t>(swapsLeft) ? swaps.size() - swapsLeft : 0;
        for (size_t i = 0; i < made; ++i) {
            // The first press picks the strip up, and the second, on an occupied cell, exchanges
            // the two strips and empties the hand.
            pressCell(swaps[i].first / 8, swaps[i].first % 8);
            pressCell(swaps[i].second / 8, swaps[i].second % 8);
        }
        return static_cast<int>(made);
    }
    // Runs frames until the doors stop, at most a few seconds.
    void untilTheDoorsStop() {
        // The loop gives up after 600 frames without failing, so the following expectations report
        // a stuck animation. Frames are 10 ms apart, as the timing test counts them.
        for (int i = 0; i < 600 && board().isAnimationPlayed != 0; ++i) game.frames(1);
    }
    bool solutionInPlace() {
        // The check is solved when strip i stands at (i / 8, i % 8).
        for (int i = 0; i < 16; ++i)
            if (stripAt(i / 8, i % 8) != i) return false;
        return true;
    }
};

TEST_F(StripPuzzle, OrderedColumnsOpenTheDoorsAndTheRingIsTaken) {
    enter(9, 70);
    EXPECT_EQ(layout(), startLayout());
    EXPECT_EQ(gameLogic->logicMinigame[9].sceneMayBePlayed, 1) << "no object is needed first";
    arrange();
    ASSERT_TRUE(solutionInPlace());
    // A correct board alone does not finish the puzzle: the ring press just below is ignored while
    // the doors are shut.
    EXPECT_EQ(board().checkPieces(), 1);
    game.click(ringX, ringY);
    EXPECT_EQ(board().isFinished, 0) << "the ring lies behind closed doors";

    game.click(tasselX, tasselY);
    EXPECT_EQ(board().tosserPos, 1);
    EXPECT_EQ(board().isAnimationPlayed, 1);
    untilTheDoorsStop();
    // The open positions are 58 px from the closed ones: the left door goes 500 → 442 and the
    // right door 633 → 691.
    EXPECT_EQ(board().leftSetPosX, 442);
    EXPECT_EQ(board().rightSetPosX, 633 + 58);
    EXPECT_EQ(board().isDone, 1);
    game.frames(100);
    EXPECT_EQ(board().leftSetPosX, 442) << "on the right picture the doors stay open";
    EXPECT_EQ(board().isFinished, 0);

    game.click(ringX, ringY);
    // Taking the ring closes minigame 9, marks hint 120, adds object 62 to the inventory, shows it
    // in the found dialog (guiMode 4) and targets the fade at scene 70.
    EXPECT_EQ(board().isFinished, 1);
    EXPECT_EQ(gameLogic->logicMinigame[9].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicHint[120].status, 1);
    EXPECT_EQ(gameLogic->InvetoryObject[62].taken, 1) << "the Ring Handle";
    EXPECT_EQ(guiMode, 4);
    EXPECT_EQ(gameApp->myGui->objectFoundIconId, 62);
    EXPECT_EQ(fadeTargetId, 70);
}

TEST_F(StripPuzzle, OnAWrongPictureTheDoorsOpenAndCloseAgain) {
    enter(9, 70);
    game.click(tasselX, tasselY);
    ASSERT_EQ(board().isAnimationPlayed, 1);
    // `widest` starts at the closed left-door x of 500 and keeps the smallest x seen. The loop
    // runs until isAnimationPlayed turns 2, the closing phase.
    int widest = 500;
    for (int i = 0; i < 600 && board().isAnimationPlayed != 2; ++i) {
        game.frames(1);
        widest = std::min(widest, board().leftSetPosX);
    }
    EXPECT_EQ(widest, 442);
    EXPECT_EQ(board().isAnimationPlayed, 2);
    EXPECT_EQ(board().tosserPos, 1) << "the tassel stays down while the doors close";
    untilTheDoorsStop();
    // On an unsolved board the doors return to their closed x values, the tassel resets and the
    // strips are untouched.
    EXPECT_EQ(board().leftSetPosX, 500);
    EXPECT_EQ(board().rightSetPosX, 633);
    EXPECT_EQ(board().tosserPos, 0) << "the tassel springs back up";
    EXPECT_EQ(board().isDone, 0);
    EXPECT_EQ(layout(), startLayout());
    game.click(tasselX, tasselY);
    EXPECT_EQ(board().isAnimationPlayed, 1) << "and can be pulled again";
}

TEST_F(StripPuzzle, TheDoorsStepOnePixelAfterMoreThan25Ms) {
    enter(9, 70);
    // The doors have not moved 20 ms after the pull, and each has moved one pixel by 30 ms. Three
    // more frames (30 ms) give only one more pixel, so a step needs over 25 ms since the last one
    // rather than one per frame.
    game.click(tasselX, tasselY);  // pressed at t, released at t + 10
    EXPECT_EQ(board().leftSetPosX, 500);
    game.frames(1);  // t + 20
    EXPECT_EQ(board().leftSetPosX, 500);
    game.frames(1);  // t + 30
    EXPECT_EQ(board().leftSetPosX, 499);
    EXPECT_EQ(board().rightSetPosX, 634);
    game.frames(3);
    EXPECT_EQ(board().leftSetPosX, 498);
}

TEST_F(StripPuzzle, TheTasselWaitsForAnEmptyHandAndStillDoors) {
    enter(9, 70);
    pressCell(0, 0);
    // Strip 12 stands at (0, 0) at the start.
    ASSERT_EQ(board().pieceInHand, 12);
    game.click(tasselX, tasselY);
    EXPECT_EQ(board().isAnimationPlayed, 0);
    EXPECT_EQ(board().tosserPos, 0);
    EXPECT_EQ(board().pieceInHand, 12);
    pressCell(0, 0);  // back on its own cell
    EXPECT_EQ(layout(), startLayout());
    EXPECT_EQ(board().pieceInHand, -1);

    game.click(tasselX, tasselY);
    game.frames(30);
    // The second pull comes mid-animation, 30 frames in. Neither the door position nor the
    // lastCheck timestamp goes back.
    const int64_t started = board().lastCheck;
    const int left = board().leftSetPosX;
    game.click(tasselX, tasselY);
    EXPECT_EQ(board().isAnimationPlayed, 1);
    EXPECT_LE(board().leftSetPosX, left) << "a second pull does not restart the doors";
    EXPECT_GE(board().lastCheck, started);
}

TEST_F(StripPuzzle, StripsSwapWhileTheDoorsMoveAndCountWhenTheyAreOpen) {
    enter(9, 70);
    // All but the final swap are made before the tassel is pulled, so the board is only solved
    // while the doors are moving.
    ASSERT_GT(arrange(1), 0);
    ASSERT_FALSE(solutionInPlace()) << "one swap is left to make";
    game.click(tasselX, tasselY);
    game.frames(20);
    // The last swap is played 20 frames into the animation and still counts when the doors finish
    // opening.
    arrange();
    ASSERT_TRUE(solutionInPlace());
    EXPECT_EQ(board().isAnimationPlayed, 1);
    untilTheDoorsStop();
    EXPECT_EQ(board().isDone, 1);

    // Now only the ring reacts.
    const auto solved = layout();
    // Once isDone is set, presses on cells neither pick up nor swap, and the tassel no longer
    // starts the doors.
    pressCell(0, 0);
    pressCell(1, 7);
    EXPECT_EQ(board().pieceInHand, -1);
    EXPECT_EQ(layout(), solved);
    game.click(tasselX, tasselY);
    EXPECT_EQ(board().isAnimationPlayed, 0);
    EXPECT_EQ(board().leftSetPosX, 442);
}

TEST_F(StripPuzzle, ASwapExchangesTwoCellsAndEdgesDoNothing) {
    enter(9, 70);
    pressCell(0, 0);  // strip 12
    pressCell(1, 3);  // strip 0
    EXPECT_EQ(stripAt(0, 0), 0);
    EXPECT_EQ(stripAt(1, 3), 12);
    EXPECT_EQ(board().pieceInHand, -1);

    const std::pair<int, int> outside[] = {{420, 300}, {478, 300}, {797, 300}, {855, 300},
                                           {449, 153}, {449, 553}, {826, 553}, {640, 300}};
    for (auto [x, y] : outside) {
        game.click(x, y);
        EXPECT_EQ(board().pieceInHand, -1) << x << "," << y;
    }
    // Just inside the edges: the top-left and bottom-right cells.
    game.click(421, 154);
    // After the swap above, strip 0 stands at (0, 0).
    EXPECT_EQ(board().pieceInHand, 0);
    game.click(854, 552);
    EXPECT_EQ(board().pieceInHand, -1);
    EXPECT_EQ(stripAt(1, 7), 0);
    EXPECT_EQ(stripAt(0, 0), 5) << "strip 5 started at the foot of the right column";
}

TEST_F(StripPuzzle, StripsShowMirroredOutOfTheirColumnAndOnTheCursor) {
    enter(9, 70);
    auto drawnStrips = [&]() {
        std::map<int, platform::DrawCall> strips;
        for (const auto& call : game.backend->lastFrame()) {
            // Strip pictures are found by a "/9/" path followed by a file name starting with a
            // digit.
            const auto slash = call.name.rfind("/9/");
            if (slash == std::string::npos) continue;
            const std::string file = call.name.substr(slash + 3);
            if (file.empty() || !std::isdigit(static_cast<unsigned char>(file[0]))) continue;
            // stoi stops at ".png", and the file number is one more than the strip index: "1.png"
            // is strip 0 and "13.png" is strip 12.
            strips.emplace(std::stoi(file) - 1, call);
        }
        return strips;
    };
    auto strips = drawnStrips();
    ASSERT_EQ(strips.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const auto& call = strips.at(i);
        EXPECT_EQ(call.x, cellX(startColumn[i])) << i;
        EXPECT_EQ(call.y, cellY(startRow[i])) << i;
        // A scaleX of -1 is a horizontal mirror, and every strip starts in the column it does not
        // belong to.
        EXPECT_EQ(call.state.scaleX, -1) << "strip " << i << " starts in the other column";
    }

    pressCell(1, 3);  // strip 0, carried
    pressCell(0, 0);  // swapped with strip 12: both now in their own column
    strips = drawnStrips();
    EXPECT_EQ(strips.at(0).state.scaleX, 1);
    EXPECT_EQ(strips.at(0).x, cellX(0));
    EXPECT_EQ(strips.at(12).state.scaleX, 1);
    EXPECT_EQ(strips.at(12).x, cellX(1));
    EXPECT_EQ(strips.at(3).state.scaleX, -1) << "the others are still in the other column";

    pressCell(0, 0);  // strip 0 carried: not on the board, on the cursor
    // Strip 0 belongs in the left column. On the cursor it is drawn unmirrored at x 600 and 639
    // and mirrored at 700, so 639 still counts as the left half.
    for (const auto& [x, mirrored] : std::vector<std::pair<int, float>>{{600, 1}, {700, -1}, {639, 1}}) {
        game.backend->setMouse(x, 300);
        game.frames(1);
        const auto cursor = drawnStrips();
        ASSERT_EQ(cursor.size(), 16u);
        EXPECT_EQ(cursor.at(0).x, x);
        EXPECT_EQ(cursor.at(0).y, 300);
        EXPECT_EQ(cursor.at(0).state.scaleX, mirrored) << "strip 0 over x " << x;
    }
    // The door pictures are drawn over the strips and the ring.
    bool doorLeftAfterStrips = false;
    // Each match overwrites the flag, so only the last door_left_500_152 draw in the frame decides
    // it.
    for (const auto& call : game.backend->lastFrame())
        if (call.name.ends_with("door_left_500_152.png")) doorLeftAfterStrips = call.x == 500 && call.y == 152;
    EXPECT_TRUE(doorLeftAfterStrips);
}

TEST_F(StripPuzzle, OnTheNarrowScreenTheBoardMovesLeftBy128) {
    enter(9, 70);
    screenOffsetX = 128;
    // Cell (1, 3), which holds strip 0, is pressed at x 826 - 128 = 698.
    game.click(cellX(1) - 128, cellY(3));
    EXPECT_EQ(board().pieceInHand, 0);
    // Over x 600 the strip is left of the board's middle (639 - 128) on the narrow screen.
    game.backend->setMouse(600, 300);
    game.frames(1);
    bool mirroredOnCursor = false, strip12Shifted = false;
    for (const auto& call : game.backend->lastFrame()) {
        if (call.name.ends_with("/9/1.png")) mirroredOnCursor = call.x == 600 && call.state.scaleX == -1;
        // Strip 12 stands at (0, 0), which is drawn at x 449 - 128 = 321. The board's middle is
        // 639 - 128 = 511, so x 600 lies right of it and strip 0 is mirrored there.
        if (call.name.ends_with("/9/13.png")) strip12Shifted = call.x == cellX(0) - 128 && call.y == cellY(0);
    }
    EXPECT_TRUE(mirroredOnCursor);
    EXPECT_TRUE(strip12Shifted);
    game.click(cellX(1) - 128, cellY(3));
    EXPECT_EQ(board().pieceInHand, -1);
    game.click(tasselX - 128, tasselY);
    EXPECT_EQ(board().isAnimationPlayed, 1);
    // The wide screen is restored for anything after this point.
    screenOffsetX = 0;
}

TEST_F(StripPuzzle, LeavingKeepsTheBoardAndResetRestoresItDoorsIncluded) {
    enter(9, 70);
    pressCell(0, 0);
    pressCell(1, 3);
    // Strip 7 starts at (1, 0), which the two earlier presses left untouched.
    pressCell(1, 0);  // strip 7 carried out of the puzzle
    const auto left = layout();
    leave();
    EXPECT_EQ(gameLogic->currentSceneType, 0);
    EXPECT_EQ(gameLogic->currentSceneID, 70);
    enter(9, 70);
    EXPECT_EQ(layout(), left);
    EXPECT_EQ(board().pieceInHand, 7);

    pressHelp();
    EXPECT_EQ(board().showHelp, 1);
    pressCell(1, 1);
    EXPECT_EQ(board().showHelp, 0);
    EXPECT_EQ(layout(), left) << "the press only closed the help";
    // Strip 7 is pressed back onto its own cell, emptying the hand before the tassel is pulled.
    pressCell(1, 0);

    game.click(tasselX, tasselY);
    game.frames(40);
    ASSERT_LT(board().leftSetPosX, 500);
    // Reset also stops the doors mid-movement, puts them back at their closed x values, raises the
    // tassel and empties the hand.
    pressReset();
    EXPECT_EQ(layout(), startLayout());
    EXPECT_EQ(board().leftSetPosX, 500);
    EXPECT_EQ(board().rightSetPosX, 633);
    EXPECT_EQ(board().tosserPos, 0);
    EXPECT_EQ(board().isAnimationPlayed, 0);
    EXPECT_EQ(board().pieceInHand, -1);
}

// Whatever the player has swapped, taken or pulled, the columns can still be put in order.
TEST_F(StripPuzzle, EveryBoardPlayCanReachIsSolvable) {
    // Each of 40 seeds plays 30 random actions. About one action in ten pulls the tassel, and the
    // rest press a random cell, each followed by 0 to 4 frames.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        board().isFinished = 0;  // solved by the seed before
        enter(9, 70);
        // Reset gives every seed the same starting layout.
        pressReset();
        std::mt19937 random(seed);
        for (int i = 0; i < 30; ++i) {
            if (random() % 10 == 0) game.click(tasselX, tasselY);
            else pressCell(static_cast<int>(random() % 2), static_cast<int>(random() % 8));
            game.frames(static_cast<int>(random() % 5));
        }
        const auto places = layout();
        const std::set<std::pair<int, int>> cells(places.begin(), places.end());
        // A set of 16 distinct cells means no two strips share a cell after any sequence of
        // presses.
        EXPECT_EQ(cells.size(), 16u) << "every cell holds exactly one strip";
        // If random play has not already opened the doors on a solved board, the held strip goes
        // back to its own cell, the doors settle, the board is solved and the tassel is pulled.
        if (board().isDone == 0) {
            if (board().pieceInHand != -1) {
                const TPuzzlePiece& held = board().puzzlePiece[static_cast<size_t>(board().pieceInHand)];
                pressCell(held.posX, held.posY);
            }
            untilTheDoorsStop();
            arrange();
            ASSERT_TRUE(solutionInPlace());
            game.click(tasselX, tasselY);
            untilTheDoorsStop();
        }
        ASSERT_EQ(board().isDone, 1);
        game.click(ringX, ringY);
        EXPECT_EQ(gameLogic->logicMinigame[9].sceneOpen, 0);
        game.settleFade();
        // After the ring, the found dialog's OK returns guiMode to 0 and the game to scene 70.
        game.click(740, 400);  // the object-found box's OK
        game.settleFade();
        ASSERT_EQ(guiMode, 0);
        ASSERT_EQ(gameLogic->currentSceneID, 70);
        // This clears what the ring press set, so the next seed takes the Ring Handle again.
        gameLogic->InvetoryObject[62].taken = 0;
    }
}

}  // namespace
