#pragma once
// The game controllers SDL knows (SDL_GameController): opened as they are
// plugged in, closed as they go, each said on the console; their sticks and
// buttons drive one platform::Gamepad, which turns them into the pointer moves,
// presses and keys the game and its recordings see.

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/gamepad.h"

namespace platform::sdl {

class SdlGamepads {
public:
    // Starts SDL's controller subsystem; the pads plugged in already arrive as
    // "added" events at the next poll. False when SDL has no controllers.
    bool start();
    ~SdlGamepads();

    // A controller event turned into input events; false for any other event.
    bool handle(const SDL_Event& event, const PadView& view, std::vector<InputEvent>& out);
    // The stick's move for the frame, once the frame's events are handled.
    void frame(const PadView& view, std::vector<InputEvent>& out);

private:
    void add(int deviceIndex);
    void remove(SDL_JoystickID id, std::vector<InputEvent>& out);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    Gamepad pad_;  // every pad drives the one pointer
    float stickX_ = 0, stickY_ = 0;
};

// The game's button for an SDL controller button; false for the ones it leaves alone.
bool padButtonFromSdl(Uint8 button, PadButton& out);
// An SDL stick axis value (-32768..32767) as -1..1.
float axisFromSdl(Sint16 value);

}  // namespace platform::sdl
