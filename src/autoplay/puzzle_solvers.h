#pragma once
// How the automatic player solves each puzzle: from the pieces it sees (the
// puzzle's state), the next press that brings the puzzle nearer to solved, as a
// player who has worked out the rules would make it.

#include <optional>

class TMiniGame;

struct PuzzlePress {
    int x = 0, y = 0;  // layout coordinates (the caller subtracts screenOffsetX)
    int holding = -1;  // the inventory object to hold while pressing, -1 an empty hand
};

// False for a puzzle the automatic player cannot solve yet.
bool canSolvePuzzle(int number);

// The next press; nothing when the puzzle looks solved or waits (an animation).
std::optional<PuzzlePress> nextPuzzlePress(int number, const TMiniGame& puzzle);
