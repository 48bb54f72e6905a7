#pragma once
// Where the interface's overlays take presses, in the 1280-wide layout: one rule
// for the handlers of the presses and for the things a gamepad's pointer may
// settle on.

#include "core/game_wide.h"
#include "platform/pointer_target.h"

struct PressArea {
    int left, right, top, bottom;  // a press lies strictly inside

    bool contains(int x, int y) const {
        return x > left - screenOffsetX && x < right - screenOffsetX && y > top && y < bottom;
    }
    // The pixels a press reaches, on the screen.
    platform::PointerTarget target(platform::PointerTarget::Role role = platform::PointerTarget::Role::Thing) const {
        return {left - screenOffsetX + 1, top + 1, right - left - 1, bottom - top - 1, role};
    }
};

namespace pressarea {
// The in-game menu, and the question before leaving for the main menu.
constexpr PressArea resume{559, 727, 206, 249}, mainMenu{559, 727, 429, 470};
constexpr PressArea leaveYes{463, 628, 427, 476}, leaveNo{654, 822, 427, 476};
// The journal: the close button and the page arrows.
constexpr PressArea journalClose{1060, 1118, 87, 150};
constexpr PressArea journalPageBack{676, 756, 565, 602}, journalPageOn{953, 1042, 565, 602};
// The map's close button.
constexpr PressArea mapClose{935, 1006, 42, 107};
// The OK of the object-found box, and of the box saying a save failed.
constexpr PressArea foundBoxOk{705, 781, 387, 420};
constexpr PressArea saveFailureOk{580, 700, 410, 454};
}  // namespace pressarea
