#pragma once
// The textures of one picture. The cells are stacked top to bottom; a strip
// taller than the renderer allows is spread over several textures.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/image.h"
#include "platform/sdl/render_context.h"

namespace platform::sdl {

class ImageTextures {
public:
    ImageTextures() = default;
    ImageTextures(const ImageTextures&) = delete;
    ImageTextures& operator=(const ImageTextures&) = delete;
    ~ImageTextures();

    // The texture holding a cell and the cell's place in it, made on first use
    // for this renderer. False when the cell cannot be drawn.
    bool cell(const Image& image, int frame, const std::shared_ptr<RenderContext>& context,
              SDL_Texture*& texture, SDL_Rect& source);

private:
    bool upload(const Image& image, RenderContext& context);
    void release();

    std::weak_ptr<RenderContext> context_;
    uint64_t generation_ = 0;
    std::vector<SDL_Texture*> pages_;
    int cellsPerPage_ = 0;
    bool failed_ = false;  // this renderer cannot hold the picture; not retried
};

}  // namespace platform::sdl
