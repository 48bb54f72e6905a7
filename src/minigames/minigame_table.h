#pragma once
// The puzzles by minigame number: the host finds a puzzle's row here and calls
// the puzzle through the TMiniGame operations, never through a switch of its own.
// There is no minigame 4: it has no row, and the game never enters it.
//
// Adding a puzzle: its own minigame_<name>.h/.cpp with a TMiniGame subclass, and
// one row in minigame_table.cpp.

#include <functional>
#include <memory>
#include <vector>

#include "minigames/minigame.h"

struct MinigameRow {
    int number;
    // The inventory object put into the puzzle before it can be played, which the
    // host takes out of the inventory when checkHand() reports it placed; -1 none.
    int placedObject;
    // Whether the host also empties the hand then (the other types empty it themselves).
    bool hostEmptiesHand;
    std::function<std::unique_ptr<TMiniGame>()> make;
};

const std::vector<MinigameRow>& minigameTable();
// The row of `number`, nullptr when there is none (4, or a number outside the table).
const MinigameRow* minigameRow(int number);

// The highest minigame number.
constexpr int lastMinigameNumber = 13;
