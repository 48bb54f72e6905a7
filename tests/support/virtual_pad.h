#pragma once
// A game controller plugged in for a test: SDL's virtual joystick, which SDL maps
// as a standard pad and whose sticks and buttons arrive through SDL's real game
// controller events at the next poll. Needs SDL's video (or events) running.
//
// Windows of the offscreen driver never get the keyboard focus, and SDL drops a
// pad's events while no window has it: allowBackgroundEvents() lets them through.

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

class VirtualPad {
public:
    static constexpr const char* name = "Hollowmere test pad";

    static void allowBackgroundEvents() { setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1); }

    VirtualPad() {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) throw std::runtime_error(SDL_GetError());
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ < 0) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
        joystick_ = SDL_JoystickOpen(index_);
        if (!joystick_) throw std::runtime_error(std::string("cannot open the virtual pad: ") + SDL_GetError());
    }
    ~VirtualPad() {
        unplug();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // The left stick, each axis from -1 to 1.
    void stick(float x, float y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, toAxis(x));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, toAxis(y));
    }
    void button(SDL_GameControllerButton which, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, which, down ? 1 : 0);
    }
    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
    }

private:
    static Sint16 toAxis(float v) { return static_cast<Sint16>(v < 0 ? v * 32768.0f : v * 32767.0f); }

    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};
