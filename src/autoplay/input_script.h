#pragma once
// What the automatic player does with its hands: mouse moves, presses, keys and
// typed characters, fed to the game between frames exactly as a window would
// feed them, so that a recording of the run replays it.

#include <deque>
#include <string>
#include <vector>

#include "platform/input_state.h"

class InputScript {
public:
    // A press at (x, y) held for one frame, then released; then `settle` frames.
    void click(int x, int y, int settle = 2);
    void key(int code, int settle = 2);
    void type(const std::string& text);
    void wait(int frames);

    // Runs before every frame: feeds what is due. False while nothing is due.
    bool tick();
    bool busy() const { return waiting_ > 0 || !steps_.empty(); }
    // A button or key has gone down and its release not yet.
    bool midPress() const;
    void clear();

private:
    struct Step {
        std::vector<platform::InputEvent> events;
        int waitAfter = 0;  // frames to let pass before the next step
    };
    std::deque<Step> steps_;
    int waiting_ = 0;
};
