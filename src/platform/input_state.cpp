/*
 * Turns input events into polled state: held buttons and keys, key-hit counts, typed characters,
 * the mouse position, focus and close requests. HeldSet puts off the release of anything pressed
 * in the same pump until the next beginPump. A press and release between two frames is therefore
 * still down for one frame. Callers run beginPump, then apply each event of that pump.
 */
#include "platform/input_state.h"

namespace platform {

void HeldSet::beginPump() {
    for (int code : releaseNextPump_) down_.erase(code);
    releaseNextPump_.clear();
    pressedThisPump_.clear();
}

// A new press cancels a release put off earlier in this pump.
void HeldSet::press(int code) {
    down_.insert(code);
    pressedThisPump_.insert(code);
    releaseNextPump_.erase(code);
}

// If it was pressed this pump, it stays down until the next beginPump.
void HeldSet::release(int code) {
    if (pressedThisPump_.count(code))
        releaseNextPump_.insert(code);
    else
        down_.erase(code);
}

void HeldSet::clear() {
    down_.clear();
    pressedThisPump_.clear();
    releaseNextPump_.clear();
}

void InputState::beginPump() {
    buttons_.beginPump();
    keys_.beginPump();
}

void InputState::apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::Move:
        mouseX_ = event.a;
        mouseY_ = event.b;
        break;
    case Kind::Press:
        buttons_.press(event.a);
        break;
    case Kind::Release:
        buttons_.release(event.a);
        break;
    case Kind::KeyDown:
        keys_.press(event.a);
        // Every key down is counted, so keyHit can answer for a batch of presses.
        ++hits_[event.a];
        break;
    case Kind::KeyUp:
        keys_.release(event.a);
        break;
    case Kind::Char:
        chars_.push_back(event.a);
        break;
    case Kind::Close:
        closeRequested_ = true;
        break;
    case Kind::Focus:
        active_ = event.a != 0;
        break;
    }
}

// Gives true once, then forgets the count, however many presses it held.
bool InputState::keyHit(int key) {
    auto it = hits_.find(key);
    if (it == hits_.end() || it->second == 0) return false;
    hits_.erase(it);
    return true;
}

int InputState::getChar() {
    if (chars_.empty()) return 0;
    const int ch = chars_.front();
    chars_.pop_front();
    return ch;
}

void InputState::flushKeys() {
    keys_.clear();
    hits_.clear();
    chars_.clear();
}

bool InputState::takeCloseRequest() {
    const bool requested = closeRequested_;
    closeRequested_ = false;
    return requested;
}

}  // namespace platform
