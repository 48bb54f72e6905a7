/*
 * Keeps SDL's game controllers open while they are plugged in and feeds their left stick and
 * mapped buttons into one shared Gamepad. handle opens or closes controllers on device events,
 * keeps the last left-stick position and passes button changes on. frame then lets the Gamepad
 * produce the stick's output for the frame, but only while a controller is open. Both steps append
 * their input events to the caller's vector.
 */
#include "platform/sdl/sdl_gamepads.h"

#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace platform::sdl {

namespace {

std::string nameOf(SDL_GameController* controller) {
    const char* name = SDL_GameControllerName(controller);
    return name && *name ? name : "a game controller";
}

}  // namespace

bool SdlGamepads::start() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) std::fprintf(stderr, "gamepad: no game controllers (%s)\n", SDL_GetError());
    return started_;
}

SdlGamepads::~SdlGamepads() {
    for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Device events name a device index, while the open_ map is keyed by instance ID; an instance
// already open is skipped, so a repeated "added" event does not open it twice.
void SdlGamepads::add(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (open_.count(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        std::fprintf(stderr, "gamepad: cannot open a game controller (%s)\n", SDL_GetError());
        return;
    }
    // The key is read back from the opened controller, so it is the same instance ID that SDL puts
    // in the later removal event.
    open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    platform::print("gamepad connected: " + nameOf(controller));
}

void SdlGamepads::remove(SDL_JoystickID id, std::vector<InputEvent>& out) {
    const auto it = open_.find(id);
    if (it == open_.end()) return;
    platform::print("gamepad disconnected: " + nameOf(it->second));
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    // A button held on the pad that went must not stay down.
    pad_.letGo(out);
    // The stored axes restart at rest, so the next axis event pairs its value with 0 instead of
    // with the removed pad's last position.
    stickX_ = stickY_ = 0;
}

bool SdlGamepads::handle(const SDL_Event& event, const PadView& view, std::vector<InputEvent>& out) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        add(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        remove(event.cdevice.which, out);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        // Each axis event carries one axis, so both are kept and the pair is passed every time.
        // For example, LEFTX 16384 and then LEFTY -32768 gives setStick(about 0.5, -1). Other
        // axes, such as the triggers, still resend the stored pair.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = axisFromSdl(event.caxis.value);
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = axisFromSdl(event.caxis.value);
        pad_.setStick(stickX_, stickY_);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        PadButton button{};
        if (padButtonFromSdl(event.cbutton.button, button))
            pad_.button(button, event.type == SDL_CONTROLLERBUTTONDOWN, view, out);
        return true;
    }
    default:
        return false;
    }
}

void SdlGamepads::frame(const PadView& view, std::vector<InputEvent>& out) {
    // Called after the frame's events are handled. While no controller is open, the Gamepad is not
    // asked for a frame and adds nothing.
    if (!open_.empty()) pad_.frame(view, out);
}

// Only the face buttons, Start, Back, the shoulders and the D-pad are mapped. Any other button
// returns false, and handle drops it while still reporting the event as taken.
bool padButtonFromSdl(Uint8 button, PadButton& out) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::B; return true;
    case SDL_CONTROLLER_BUTTON_X: out = PadButton::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = PadButton::Y; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = PadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = PadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::Up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::Down; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::Left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::Right; return true;
    default: return false;
    }
}

// Dividing by 32768 below zero and by 32767 above it maps both ends exactly: -32768 gives -1.0 and
// 32767 gives 1.0.
float axisFromSdl(Sint16 value) {
    // The negative half has one step more.
    return value < 0 ? static_cast<float>(value) / 32768.0f : static_cast<float>(value) / 32767.0f;
}

}  // namespace platform::sdl
