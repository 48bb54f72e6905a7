/*
 * Turns single SDL events into the game's InputEvents: mouse motion and buttons, keys as ASCII
 * codes, typed text cut down to Latin-1, and window close and focus changes. Each call appends
 * zero or more events, and the helpers below decide which SDL values have a game equivalent.
 */
#include "platform/sdl/sdl_input.h"

namespace platform::sdl {

void translateEvent(const SDL_Event& event, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        out.push_back({Kind::Move, event.motion.x, event.motion.y});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A Move to the click position comes first, so the press or release lands where it
        // happened even without an earlier motion event.
        out.push_back({Kind::Move, event.button.x, event.button.y});
        const int button = buttonFromSdl(event.button.button);
        if (button != 0) out.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, button});
        break;
    }
    case SDL_KEYDOWN: {
        // Auto-repeat is not a new press: a flushed key stays up until pressed again.
        const int key = keyFromSdl(event.key.keysym.sym);
        if (key != 0 && !event.key.repeat) out.push_back({Kind::KeyDown, key});
        break;
    }
    case SDL_KEYUP: {
        const int key = keyFromSdl(event.key.keysym.sym);
        if (key != 0) out.push_back({Kind::KeyUp, key});
        break;
    }
    case SDL_TEXTINPUT: {
        std::vector<int> chars;
        appendLatin1(event.text.text, chars);
        for (int ch : chars) out.push_back({Kind::Char, ch});
        break;
    }
    case SDL_QUIT:
        out.push_back({Kind::Close});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back({Kind::Close});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back({Kind::Focus, 1});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({Kind::Focus, 0});
        break;
    default:
        break;
    }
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
    // Keypad Enter becomes the main Return key, so both read as one key. Keys below 128, such as
    // Escape (27), Backspace (8) and Delete (127), keep their SDL value.
    if (key == SDLK_KP_ENTER) return SDLK_RETURN;
    if (key > 0 && key < 128) return static_cast<int>(key);  // SDL keys below 128 are ASCII
    return 0;
}

// Decodes UTF-8 by hand: the lead byte's high bits give the number of continuation bytes, and each
// one adds six bits. For "é" (0xC3 0xA9), 0xC3 & 0x1F gives 3, and (3 << 6) | 0x29 gives 233. A
// cut-off sequence stops at its first bad byte, so that byte is read again as a lead.
void appendLatin1(const char* utf8, std::vector<int>& out) {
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
        // Only codes 1 to 255 are kept, so a character beyond Latin-1, such as "€" (8364), is
        // dropped.
        if (valid && code > 0 && code < 256) out.push_back(static_cast<int>(code));
    }
}

}  // namespace platform::sdl
