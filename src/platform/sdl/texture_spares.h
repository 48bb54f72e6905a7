#pragma once
// Textures of pictures that have gone, kept for the next picture of their
// size. A new texture's memory is fresh, and the driver's first write to fresh
// memory faults on every page of it: for the big pictures of a scene change
// that was a fade frame several times too long. Scene pictures come in a few
// sizes (the full screen above all), so the next scene's mostly find a spare.

#include <SDL.h>

#include <cstddef>
#include <deque>

namespace platform::sdl {

class TextureSpares {
public:
    static constexpr size_t kLimitBytes = 16u << 20;

    TextureSpares() = default;
    TextureSpares(const TextureSpares&) = delete;
    TextureSpares& operator=(const TextureSpares&) = delete;

    // A spare static RGBA texture of this size, or a new one; null when none can be made.
    SDL_Texture* take(SDL_Renderer* renderer, int w, int h);
    // Keeps a texture that is no longer drawn, letting the oldest spares go
    // beyond the limit.
    void give(SDL_Texture* texture);
    // Lets every spare go, while their renderer still stands.
    void clear();

private:
    struct Spare {
        SDL_Texture* texture;
        int w, h;
    };
    std::deque<Spare> spares_;  // oldest first
    size_t bytes_ = 0;
};

}  // namespace platform::sdl
