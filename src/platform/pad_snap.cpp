/*
 * Chooses the gamepad pointer's target: snapTarget when the stick is let go, stepTarget for a
 * D-pad step. Both skip targets without width or height. Both give an index into the span, or -1.
 */
#include "platform/pad_snap.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace platform::padsnap {

namespace {

// Squared distance from a point to the nearest pixel of a target.
long long distanceSquared(int x, int y, const PointerTarget& t) {
    // On each axis this is zero when the point lies within the target's span. For example, x 10
    // against a target covering 20 to 29 gives 10.
    const long long dx = std::max({t.x - x, 0, x - (t.x + t.w - 1)});
    const long long dy = std::max({t.y - y, 0, y - (t.y + t.h - 1)});
    return dx * dx + dy * dy;
}

}  // namespace

int snapTarget(int x, int y, std::span<const PointerTarget> targets) {
    int under = -1;
    long long underArea = 0;
    int nearest = -1;
    // Starts one past the squared radius, so only targets within kSnapRadius, 40 included, can
    // become nearest.
    long long nearestDistance = static_cast<long long>(kSnapRadius) * kSnapRadius + 1;
    for (size_t i = 0; i < targets.size(); ++i) {
        const PointerTarget& t = targets[i];
        if (t.w <= 0 || t.h <= 0) continue;
        const long long area = static_cast<long long>(t.w) * t.h;
        if (t.contains(x, y)) {
            // Strict less-than keeps the first listed on equal areas.
            if (under == -1 || area < underArea) {
                under = static_cast<int>(i);
                underArea = area;
            }
            continue;
        }
        const long long d = distanceSquared(x, y, t);
        if (d < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = d;
        }
    }
    return under != -1 ? under : nearest;
}

int stepTarget(int x, int y, int dx, int dy, std::span<const PointerTarget> targets) {
    int best = -1;
    long long bestScore = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < targets.size(); ++i) {
        const PointerTarget& t = targets[i];
        if (t.w <= 0 || t.h <= 0 || t.contains(x, y)) continue;
        const long long ox = t.centreX() - x, oy = t.centreY() - y;
        // A dot product with the direction: zero or less means the middle lies beside or behind.
        const long long ahead = ox * dx + oy * dy;
        if (ahead <= 0) continue;
        // How far the middle lies off the line of travel. Stepping right (1, 0) to a middle 30
        // across and 10 down gives ahead 30, sideways 10, score 50.
        const long long sideways = std::llabs(ox * dy - oy * dx);
        const long long score = ahead + 2 * sideways;
        if (score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

}  // namespace platform::padsnap
