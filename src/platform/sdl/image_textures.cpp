#include "platform/sdl/image_textures.h"

#include <algorithm>
#include <cstdio>

namespace platform::sdl {

ImageTextures::~ImageTextures() { release(); }

void ImageTextures::release() {
    // A destroyed renderer has taken its textures with it.
    auto context = context_.lock();
    if (context && context->renderer && context->generation == generation_)
        for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    pages_.clear();
    cellsPerPage_ = 0;
    failed_ = false;
}

bool ImageTextures::cell(const Image& image, int frame, const std::shared_ptr<RenderContext>& context,
                         SDL_Texture*& texture, SDL_Rect& source) {
    if (!context || !context->renderer || frame < 0 || frame >= image.frames) return false;
    if (context_.lock() != context || generation_ != context->generation) {
        release();
        context_ = context;
        generation_ = context->generation;
        failed_ = !upload(image, *context);
    }
    if (failed_ || cellsPerPage_ == 0) return false;
    const size_t page = static_cast<size_t>(frame / cellsPerPage_);
    if (page >= pages_.size()) return false;
    texture = pages_[page];
    source = SDL_Rect{0, (frame % cellsPerPage_) * image.height, image.width, image.height};
    return true;
}

bool ImageTextures::upload(const Image& image, RenderContext& context) {
    const size_t cellPixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    if (image.width <= 0 || image.height <= 0 || image.frames <= 0 ||
        image.pixels.size() < cellPixels * static_cast<size_t>(image.frames))
        return false;
    if ((context.maxTextureWidth > 0 && image.width > context.maxTextureWidth) ||
        (context.maxTextureHeight > 0 && image.height > context.maxTextureHeight)) {
        std::fprintf(stderr, "screen: picture %s is larger than a texture may be (%dx%d)\n",
                     image.url.c_str(), context.maxTextureWidth, context.maxTextureHeight);
        return false;
    }
    cellsPerPage_ = context.maxTextureHeight > 0
                        ? std::min(image.frames, context.maxTextureHeight / image.height)
                        : image.frames;
    for (int first = 0; first < image.frames; first += cellsPerPage_) {
        const int cells = std::min(cellsPerPage_, image.frames - first);
        SDL_Texture* page = SDL_CreateTexture(context.renderer, SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_STATIC, image.width, image.height * cells);
        if (!page) {
            std::fprintf(stderr, "screen: cannot make a texture for %s: %s\n", image.url.c_str(),
                         SDL_GetError());
            return false;  // pages made so far are released with the others
        }
        pages_.push_back(page);
        SDL_UpdateTexture(page, nullptr, &image.pixels[cellPixels * static_cast<size_t>(first)],
                          image.width * 4);
        // The scale mode is chosen at every draw (SdlBackend::drawTexture).
    }
    return true;
}

}  // namespace platform::sdl
