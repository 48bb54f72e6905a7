#pragma once
// How the gamepad's left stick moves the pointer. A stick never rests exactly at
// its centre, so a dead zone around it means "let go". Past it, the speed grows
// with the square of the tilt (a small tilt creeps for exact placing) and, while
// the stick stays tilted, rises from a slow start to full speed, so that a short
// push moves a little and a long one crosses the screen.

namespace platform::padmotion {

constexpr float kDeadZone = 0.24f;      // of full tilt
constexpr float kStartSpeed = 360.0f;   // pixels a second at full tilt, at first
constexpr float kTopSpeed = 1200.0f;    // ... once held for kRampMs
constexpr int kRampMs = 600;
// The game presents 60 frames a second; the pointer moves once a frame.
constexpr int kFrameMs = 1000 / 60;

// The stick's tilt with the dead zone taken out: 0 inside it, rising to 1 at
// full tilt. x and y run from -1 to 1.
float tiltBeyondDeadZone(float x, float y);

struct Step {
    float dx = 0, dy = 0;
};
// The pointer's move for one frame with the stick at (x, y), held tilted for
// `heldMs` before this frame.
Step stepFor(float x, float y, int heldMs);

// A position kept on the screen: 0 to size - 1.
float clampToScreen(float value, int size);

}  // namespace platform::padmotion
