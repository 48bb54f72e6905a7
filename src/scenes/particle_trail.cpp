/*
 * Moves a trail point from where make placed it toward a fixed target at one pixel per elapsed
 * millisecond, and on each update drops a fading particle from a pool of 100 at the point's
 * position when a pool entry is free. make must run first, because it seeds the positions, clears
 * the pool and stamps lastUpdate. A particle loses 0.06 of alfa per update and goes inactive on
 * the first update that finds alfa at or below zero, which is the 18th update after reset.
 */
#include "scenes/particle_trail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/game_wide.h"
#include "platform/platform.h"

void TParticle::init() {
    alfa = 1.0f;
    isActive = 0;
}

void TParticle::reset(int x, int y) {
    isActive = 1;
    alfa = 1.0f;
    rotation = platform::rand(0, 359);
    posX = x;
    posY = y;
}

void TParticle::update() {
    if (!isActive) return;
    if (alfa > 0.0f)
        alfa -= 0.06f;
    else
        isActive = 0;
}

void TParticleAnimation::make(float x, float y) {
    startX = locationX = x;
    startY = locationY = y;
    finishX = static_cast<float>(targetX - screenOffsetX);
    finishY = static_cast<float>(targetY);
    generationSpeed = 1.0f;
    for (TParticle& p : particle) p.init();
    isActive = 1;
    lastUpdate = static_cast<float>(platform::millisecs());
}

void TParticleAnimation::update(float time) {
    const float dx = finishX - locationX, dy = finishY - locationY;
    const float direction = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    // Elapsed runs from the time passed to the previous call (make's own clock reading on the
    // first call) up to the clock now.
    elapsedGameTime = static_cast<float>(platform::millisecs()) - lastUpdate;
    lastUpdate = time;
    // One pixel per millisecond, but never past the target: a slow frame would
    // otherwise jump over it again and again and the trail would never arrive.
    const float step = std::min(elapsedGameTime, std::hypot(dx, dy));
    const float radians = direction * std::numbers::pi_v<float> / 180.0f;
    locationX += step * std::cos(radians);
    locationY += step * std::sin(radians);
    if (std::hypot(finishX - locationX, finishY - locationY) <= 10.0f) isActive = 0;

    // The countdown is put back to 1 after each check, so one particle is placed per update,
    // always the first inactive one; while all 100 are active, none is placed.
    generationSpeed -= 1.0f;
    if (generationSpeed <= 0.0f) {
        for (TParticle& p : particle) {
            if (p.isActive) continue;
            p.reset(static_cast<int>(locationX), static_cast<int>(locationY));
            break;
        }
        generationSpeed = 1.0f;
    }
    for (TParticle& p : particle)
        if (p.isActive) p.update();
}
