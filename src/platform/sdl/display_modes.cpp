/*
 * Looks up a display's full-screen modes by size, with depth and refresh rate as optional filters.
 */
#include "platform/sdl/display_modes.h"

namespace platform::sdl {

bool modeMatches(const SDL_DisplayMode& mode, int width, int height, int depth, int hertz) {
    if (mode.w != width || mode.h != height) return false;
    if (hertz != 0 && mode.refresh_rate != hertz) return false;
    if (depth == 0) return true;
    const int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    // An XRGB8888 mode reports 24 bits in 4 bytes, so it answers a 32-bit request.
    return bits == depth || (depth == 32 && SDL_BYTESPERPIXEL(mode.format) == 4);
}

bool displayModeExists(int display, int width, int height, int depth, int hertz) {
    // A negative count from an error runs no loop and gives false.
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0 && modeMatches(mode, width, height, depth, hertz))
            return true;
    }
    return false;
}

std::optional<SDL_DisplayMode> findDisplayMode(int display, int width, int height, int depth,
                                               int hertz) {
    const int count = SDL_GetNumDisplayModes(display);
    // The first pass wants the asked rate, and the second takes any rate. Asking for 75 Hz when
    // only 60 Hz is offered returns the 60 Hz mode. With hertz 0 the first pass already matches
    // any rate, so it stops there.
    for (int pass = 0; pass < 2; ++pass) {
        const int wantedHertz = pass == 0 ? hertz : 0;
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(display, i, &mode) == 0 &&
                modeMatches(mode, width, height, depth, wantedHertz))
                return mode;
        }
        if (hertz == 0) break;
    }
    return std::nullopt;
}

}  // namespace platform::sdl
