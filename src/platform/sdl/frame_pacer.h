#pragma once
// Keeps presents at the rate the screen was opened with. The game's fades and
// some animations step once per frame, so running faster than asked would speed
// them up: the display's vertical sync paces frames only when the display runs
// at that rate and the driver really waits for it; otherwise a timer does.

#include <cstdint>

namespace platform::sdl {

class FramePacer {
public:
    // Whether to rely on the display's vertical sync: the renderer offers it and
    // the display refreshes at the wanted rate (0: not known, trusted).
    static bool trustVsync(bool rendererVsync, int displayHertz, int wantedHertz);

    void start(int hertz, bool vsync);
    bool usesVsync() const { return vsync_; }
    // Waits until the frame is due (timer pacing only).
    void waitForFrame();
    // Call right after presenting. Returns true once when presents under vertical
    // sync turn out not to wait; pacing has then switched to the timer.
    bool presented();

private:
    uint64_t now() const;

    bool vsync_ = false;
    uint64_t period_ = 0;     // performance counter ticks per frame
    uint64_t nextFrame_ = 0;  // timer pacing: when the next frame is due
    uint64_t lastPresent_ = 0;
    int quickPresents_ = 0;   // vertical sync: presents in a row that did not wait
};

}  // namespace platform::sdl
