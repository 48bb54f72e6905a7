#pragma once
// Full-screen modes offered by a display.

#include <SDL.h>

#include <optional>

namespace platform::sdl {

// Depth 0 and hertz 0 match any. A 32-bit request matches every 4-byte format,
// since drivers report the common XRGB8888 modes as 24 bits per pixel.
bool modeMatches(const SDL_DisplayMode& mode, int width, int height, int depth, int hertz);

bool displayModeExists(int display, int width, int height, int depth, int hertz);

// The mode of this size and depth on a display, at the given rate when offered,
// else at any rate; nothing when the size is not offered.
std::optional<SDL_DisplayMode> findDisplayMode(int display, int width, int height, int depth,
                                               int hertz);

}  // namespace platform::sdl
