#pragma once
// The BACK plate at the bottom centre of a puzzle, where a press with an empty hand
// leaves it: the interface hides its label there, the puzzle leaves.

#include "core/game_wide.h"

inline bool inPuzzleBackArea(int x, int y) {
    return x > 484 - screenOffsetX && x < 796 - screenOffsetX && y > 593 && y < 662;
}
