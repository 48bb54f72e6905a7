// The office shelves (minigame 1): the Strange Writings show the order, then the
// books are sorted by swapping two at a time.
#include <vector>

#include "minigames/minigame_fixture.h"
#include "minigames/minigame_office_shelfs.h"

namespace {

// A book's spot: place is its index along a shelf and shelf is 0 for the top or 1 for the bottom.
// The defaulted == lets a whole arrangement be compared in one ASSERT_EQ.
struct Place {
    int place, shelf;
    bool operator==(const Place&) const = default;
};

// The starting arrangement: book -> place, shelf (0 top, 1 bottom).
const std::vector<Place> start{{2, 1}, {5, 0}, {6, 1}, {4, 0}, {5, 1}, {1, 0}, {0, 1},
                               {3, 1}, {0, 0}, {4, 1}, {3, 0}, {1, 1}, {2, 0}, {6, 0}};

class OfficeShelves : public MinigameTest {
protected:
    // dynamic_cast on a reference throws std::bad_cast if puzzle 1 is not a TMiniGameOfficeShelfs.
    TMiniGameOfficeShelfs& shelves() { return dynamic_cast<TMiniGameOfficeShelfs&>(puzzle(1)); }
    // Places start every 67 px from x 386, and the +30 lands inside one. For example, place 0 is
    // pressed at x 416 and place 6 at 818. The y is 270 for the top shelf and 500 for the bottom.
    void pressPlace(int place, int shelf) { game.click(386 + place * 67 + 30, shelf == 0 ? 270 : 500); }
    std::vector<Place> arrangement() {
        std::vector<Place> at;
        // The vector is indexed by book, in the same order as `start`, so the two compare element
        // by element.
        for (const TBook& b : shelves().book) at.push_back({b.posX, b.posY});
        return at;
    }
    void putTheWritingsIn() {
        hold(9);
        game.click(640, 300);
        ASSERT_EQ(shelves().isAlphabet, 1);
    }
};

TEST_F(OfficeShelves, TheWritingsGoInAndSwapsSortTheBooks) {
    enter(1, 36);
    putTheWritingsIn();
    EXPECT_EQ(objectInHand, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[9].taken, 0);
    EXPECT_EQ(gameLogic->logicMinigame[1].sceneMayBePlayed, 1);

    // Sorting as a player does: for each place in goal order, fetch the book
    // that belongs there from where it stands now.
    std::vector<Place> now = start;
    for (int book = 0; book < 14; ++book) {
        // Book b belongs at place b % 7 on shelf b / 7: books 0..6 go left to right on the top
        // shelf, and 7..13 on the bottom. For example, book 0 starts at {2, 1}. Its goal {0, 0}
        // holds book 8, so it takes one swap.
        const Place goal{book % 7, book / 7};
        // Books before `book` are already at their goals. So any book found standing on this goal
        // is a later one and is never disturbed again.
        if (now[static_cast<size_t>(book)] == goal) continue;
        int standing = -1;
        for (int other = 0; other < 14; ++other)
            if (now[static_cast<size_t>(other)] == goal) standing = other;
        ASSERT_NE(standing, -1);
        // The first press picks the book up, and the press on the occupied goal swaps the two
        // books and empties the hand.
        pressPlace(now[static_cast<size_t>(book)].place, now[static_cast<size_t>(book)].shelf);
        EXPECT_EQ(shelves().bookUp, book);
        pressPlace(goal.place, goal.shelf);
        EXPECT_EQ(shelves().bookUp, -1);
        std::swap(now[static_cast<size_t>(book)], now[static_cast<size_t>(standing)]);
        // The last swap is not compared, since it completes the puzzle and the finishing checks
        // follow.
        if (book < 13) ASSERT_EQ(arrangement(), now);
    }
    EXPECT_EQ(gameLogic->logicScene[37].sceneOpen, 1);
    EXPECT_EQ(gameLogic->logicMinigame[1].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicFlag[28], 1);
    EXPECT_EQ(gameLogic->logicHint[50].status, 1);
    game.settleFade();
    EXPECT_EQ(gameLogic->currentSceneID, 36);
}

TEST_F(OfficeShelves, BeforeTheWritingsNothingButDroppingReacts) {
    enter(1, 36);
    hold(15);
    pressPlace(0, 0);
    EXPECT_EQ(objectInHand, -1) << "the held object is only dropped";
    EXPECT_EQ(gameLogic->InvetoryObject[15].taken, 1);
    pressPlace(0, 0);
    pressHelp();
    pressReset();
    EXPECT_EQ(shelves().bookUp, -1);
    EXPECT_EQ(shelves().showHelp, 0);
    EXPECT_EQ(arrangement(), start);
}

// Presses between the shelves or past the last place are ignored without dropping the selected
// book. x 855 is 386 + 7 * 67, the start of a seventh place that holds no book.
TEST_F(OfficeShelves, PressesOffTheShelvesKeepTheSelection) {
    enter(1, 36);
    putTheWritingsIn();
    pressPlace(0, 0);  // book 8
    ASSERT_EQ(shelves().bookUp, 8);
    game.click(500, 390);  // between the shelves
    game.click(856, 270);  // right of the last place
    game.click(855, 270);  // place 7, where no book stands
    EXPECT_EQ(shelves().bookUp, 8);
    EXPECT_EQ(arrangement(), start);
    pressPlace(0, 0);  // the selected book again only deselects it
    EXPECT_EQ(shelves().bookUp, -1);
    EXPECT_EQ(arrangement(), start);
}

TEST_F(OfficeShelves, LeavingKeepsTheShelvesAndResetRestoresThem) {
    enter(1, 36);
    putTheWritingsIn();
    pressPlace(0, 0);
    pressPlace(0, 1);
    std::vector<Place> swapped = start;
    // Book 8 stands at top place 0 and book 6 at bottom place 0, so the two presses above exchange
    // them.
    std::swap(swapped[8], swapped[6]);
    ASSERT_EQ(arrangement(), swapped);
    leave();
    EXPECT_EQ(gameLogic->currentSceneID, 36);
    enter(1, 36);
    EXPECT_EQ(arrangement(), swapped);
    pressHelp();
    EXPECT_EQ(shelves().showHelp, 1);
    pressPlace(1, 0);
    EXPECT_EQ(shelves().showHelp, 0);
    EXPECT_EQ(shelves().bookUp, -1) << "the press only closed the help";
    pressReset();
    EXPECT_EQ(arrangement(), start);
}

}  // namespace
