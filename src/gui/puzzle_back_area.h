#pragma once
// The BACK plate at the bottom centre of a puzzle, where a press with an empty hand
// leaves it: the interface hides its label there, the puzzle leaves. And the help
// and reset buttons of the panel beside a puzzle that may be played.

#include "gui/press_areas.h"

constexpr PressArea puzzleBackArea{484, 796, 593, 662};

inline bool inPuzzleBackArea(int x, int y) { return puzzleBackArea.contains(x, y); }

// The panel hugs the right edge: its buttons sit at a fixed place in each mode
// rather than at a shifted one.
struct PuzzlePanelButton {
    int top, bottom;

    static int left() { return screenOffsetX == 0 ? 1173 : 924; }
    static int right() { return screenOffsetX == 0 ? 1257 : 993; }
    bool contains(int x, int y) const { return x > left() && x < right() && y > top && y < bottom; }
    platform::PointerTarget target() const { return {left() + 1, top + 1, right() - left() - 1, bottom - top - 1}; }
};

constexpr PuzzlePanelButton puzzleHelpButton{489, 524}, puzzleResetButton{549, 587};
