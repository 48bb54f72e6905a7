#include "platform/sdl/frame_pacer.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform::sdl {

namespace {
// Presents in a row this much quicker than a frame mean the sync does not wait
// (a hidden window on some compositors, a driver that ignores the request).
constexpr int kQuickPresentsToGiveUp = 30;
}  // namespace

bool FramePacer::trustVsync(bool rendererVsync, int displayHertz, int wantedHertz) {
    if (!rendererVsync) return false;
    return displayHertz == 0 || std::abs(displayHertz - wantedHertz) <= 1;
}

uint64_t FramePacer::now() const { return SDL_GetPerformanceCounter(); }

void FramePacer::start(int hertz, bool vsync) {
    vsync_ = vsync;
    period_ = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(hertz > 0 ? hertz : 60);
    nextFrame_ = 0;
    lastPresent_ = 0;
    quickPresents_ = 0;
}

void FramePacer::waitForFrame() {
    if (vsync_ || period_ == 0) return;
    uint64_t t = now();
    // First frame, or more than a frame late (loading): start the schedule again
    // rather than rushing to catch up.
    if (nextFrame_ == 0 || t > nextFrame_ + period_) nextFrame_ = t;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    // A sleep to the microsecond: the system wakes the thread within a fraction
    // of a millisecond, so no time is spent spinning on the clock.
    while (t < nextFrame_) {
        const auto leftUs = static_cast<int64_t>((nextFrame_ - t) * 1000000 / frequency);
        if (leftUs <= 0) break;
        std::this_thread::sleep_for(std::chrono::microseconds(leftUs));
        t = now();
    }
    nextFrame_ += period_;
}

bool FramePacer::presented() {
    const uint64_t t = now();
    const uint64_t last = lastPresent_;
    lastPresent_ = t;
    if (!vsync_ || last == 0) return false;
    if ((t - last) * 4 < period_ * 3)
        ++quickPresents_;
    else
        quickPresents_ = 0;
    if (quickPresents_ < kQuickPresentsToGiveUp) return false;
    vsync_ = false;
    nextFrame_ = 0;
    return true;
}

}  // namespace platform::sdl
