/*
 * Turns a stick position into a per-frame pointer step. The tilt beyond the dead zone is squared
 * and scaled by a speed that ramps up with hold time.
 */
#include "platform/pad_motion.h"

#include <algorithm>
#include <cmath>

namespace platform::padmotion {

float tiltBeyondDeadZone(float x, float y) {
    // Measured round the centre, not per axis: a diagonal moves as fast as a straight push.
    const float tilt = std::min(1.0f, std::hypot(x, y));
    if (tilt <= kDeadZone) return 0.0f;
    // For example, tilt 0.62 gives (0.62 - 0.24) / 0.76 = 0.5.
    return (tilt - kDeadZone) / (1.0f - kDeadZone);
}

Step stepFor(float x, float y, int heldMs) {
    const float tilt = tiltBeyondDeadZone(x, y);
    if (tilt == 0.0f) return {};
    const float ramp = std::clamp(static_cast<float>(heldMs) / static_cast<float>(kRampMs), 0.0f, 1.0f);
    const float speed = tilt * tilt * (kStartSpeed + (kTopSpeed - kStartSpeed) * ramp);
    const float length = std::hypot(x, y);
    // kFrameMs is 16, so at full tilt held 300 ms the ramp is 0.5 and the speed 780: a step of
    // 12.48 pixels.
    const float pixels = speed * static_cast<float>(kFrameMs) / 1000.0f;
    return {x / length * pixels, y / length * pixels};
}

float clampToScreen(float value, int size) {
    return std::clamp(value, 0.0f, static_cast<float>(std::max(0, size - 1)));
}

}  // namespace platform::padmotion
