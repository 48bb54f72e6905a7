#pragma once
// Where the gamepad's pointer settles: on what lies under it or close by when
// the stick is let go, and on the next thing in a direction for the D-pad. The
// pointer goes to the middle of the thing chosen, where a press surely reaches it.

#include <span>

#include "platform/pointer_target.h"

namespace platform::padsnap {

// How near a let-go pointer must be to a thing to settle on it, in pixels.
constexpr int kSnapRadius = 40;

// The target the pointer settles on when let go at (x, y): the smallest one
// under it (a thing lying on a larger one is the one meant), else the nearest
// within kSnapRadius, the first listed on a tie; -1 for none.
int snapTarget(int x, int y, std::span<const PointerTarget> targets);

// The target one D-pad step from (x, y) reaches in direction (dx, dy) (one of
// them 0, the other 1 or -1): of those whose middle lies ahead, the one nearest,
// a sideways distance counting twice; never the one under the pointer. -1 for none.
int stepTarget(int x, int y, int dx, int dy, std::span<const PointerTarget> targets);

}  // namespace platform::padsnap
