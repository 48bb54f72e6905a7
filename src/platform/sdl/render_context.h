#pragma once
// The renderer that textures belong to. Pictures outlive screens (the options
// screen closes and reopens the screen, tests install a new backend), so a
// texture remembers the renderer generation it was made for and is made again
// from the picture's pixels when that renderer is gone.

#include <SDL.h>

#include <cstdint>

#include "platform/sdl/texture_spares.h"

namespace platform::sdl {

struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;  // changes whenever the renderer is created or destroyed
    int maxTextureWidth = 0;  // 0: no limit
    int maxTextureHeight = 0;
    TextureSpares spares;  // of this renderer's pictures
};

}  // namespace platform::sdl
