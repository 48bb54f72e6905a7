#pragma once
// The BACK plate at the bottom centre of a puzzle, where a press with an empty hand
// leaves it: the interface hides its label there, the puzzle leaves.

#include "gui/press_areas.h"

constexpr PressArea puzzleBackArea{484, 796, 593, 662};

inline bool inPuzzleBackArea(int x, int y) { return puzzleBackArea.contains(x, y); }
