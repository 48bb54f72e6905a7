#pragma once
// The renderer that textures belong to. Pictures outlive screens (the options
// screen closes and reopens the screen, tests install a new backend), so a
// texture remembers the renderer generation it was made for and is made again
// from the picture's pixels when that renderer is gone.

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/sdl/texture_spares.h"

namespace platform::sdl {

struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;  // changes whenever the renderer is created or destroyed
    int maxTextureWidth = 0;  // 0: no limit
    int maxTextureHeight = 0;
    TextureSpares spares;  // of this renderer's pictures
};

// The renderer, as it was, that something was made on.
class MadeOn {
public:
    MadeOn() = default;
    explicit MadeOn(const std::shared_ptr<RenderContext>& context)
        : context_(context), generation_(context->generation) {}
    // The context while that renderer still stands; null once it is gone,
    // having taken its textures with it.
    std::shared_ptr<RenderContext> current() const {
        auto context = context_.lock();
        return context && context->renderer && context->generation == generation_ ? context : nullptr;
    }
    bool is(const RenderContext& context) const { return current().get() == &context; }

private:
    std::weak_ptr<RenderContext> context_;
    uint64_t generation_ = 0;
};

}  // namespace platform::sdl
