#include "platform/sdl/sdl_input.h"

namespace platform::sdl {

void HeldSet::beginPump() {
    for (int code : releaseNextPump_) down_.erase(code);
    releaseNextPump_.clear();
    pressedThisPump_.clear();
}

void HeldSet::press(int code) {
    down_.insert(code);
    pressedThisPump_.insert(code);
    releaseNextPump_.erase(code);
}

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

void InputState::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        mouseX_ = event.motion.x;
        mouseY_ = event.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        mouseX_ = event.button.x;
        mouseY_ = event.button.y;
        const int button = buttonFromSdl(event.button.button);
        if (button == 0) break;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            buttons_.press(button);
        else
            buttons_.release(button);
        break;
    }
    case SDL_KEYDOWN: {
        // Auto-repeat is not a new press: a flushed key stays up until pressed again.
        const int key = keyFromSdl(event.key.keysym.sym);
        if (key == 0 || event.key.repeat) break;
        keys_.press(key);
        ++hits_[key];
        break;
    }
    case SDL_KEYUP: {
        const int key = keyFromSdl(event.key.keysym.sym);
        if (key != 0) keys_.release(key);
        break;
    }
    case SDL_TEXTINPUT:
        appendLatin1(event.text.text, chars_);
        break;
    case SDL_QUIT:
        closeRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        break;
    default:
        break;
    }
}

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

int buttonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
    }
}

int keyFromSdl(SDL_Keycode key) {
    if (key == SDLK_KP_ENTER) return SDLK_RETURN;
    if (key > 0 && key < 128) return static_cast<int>(key);  // SDL keys below 128 are ASCII
    return 0;
}

void appendLatin1(const char* utf8, std::deque<int>& out) {
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s) {
        unsigned int code = 0;
        int extra = 0;
        if (*s < 0x80) {
            code = *s;
        } else if ((*s & 0xE0) == 0xC0) {
            code = *s & 0x1F;
            extra = 1;
        } else if ((*s & 0xF0) == 0xE0) {
            code = *s & 0x0F;
            extra = 2;
        } else if ((*s & 0xF8) == 0xF0) {
            code = *s & 0x07;
            extra = 3;
        } else {
            ++s;  // a stray continuation byte
            continue;
        }
        ++s;
        bool valid = true;
        for (int i = 0; i < extra; ++i, ++s) {
            if ((*s & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (*s & 0x3F);
        }
        if (valid && code > 0 && code < 256) out.push_back(static_cast<int>(code));
    }
}

}  // namespace platform::sdl
