/*
 * take reuses the newest kept texture of the asked size or creates a static RGBA one; give queues
 * a returned texture and destroys the oldest while the total exceeds kLimitBytes. bytes_ tracks
 * the spares' total size, adjusted at each change.
 */
#include "platform/sdl/texture_spares.h"

#include <algorithm>

namespace platform::sdl {

namespace {
// Four bytes per RGBA32 pixel: 1920x1080 gives 8,294,400 bytes, so two fit under the 16 MiB limit.
size_t bytesOf(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }
}  // namespace

SDL_Texture* TextureSpares::take(SDL_Renderer* renderer, int w, int h) {
    // The newest first: its memory is the likeliest to be still at hand.
    const auto found = std::find_if(spares_.rbegin(), spares_.rend(),
                                    [&](const Spare& spare) { return spare.w == w && spare.h == h; });
    if (found == spares_.rend())
        return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_Texture* texture = found->texture;
    bytes_ -= bytesOf(w, h);
    // std::next(found).base() is the forward iterator of the element found points at.
    spares_.erase(std::next(found).base());
    return texture;
}

void TextureSpares::give(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    // Anything else, or one that cannot be queried, is destroyed at once.
    if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_RGBA32 ||
        access != SDL_TEXTUREACCESS_STATIC || bytesOf(w, h) > kLimitBytes) {
        SDL_DestroyTexture(texture);
        return;
    }
    spares_.push_back({texture, w, h});
    bytes_ += bytesOf(w, h);
    while (bytes_ > kLimitBytes) {
        bytes_ -= bytesOf(spares_.front().w, spares_.front().h);
        SDL_DestroyTexture(spares_.front().texture);
        spares_.pop_front();
    }
}

void TextureSpares::clear() {
    for (const Spare& spare : spares_) SDL_DestroyTexture(spare.texture);
    spares_.clear();
    bytes_ = 0;
}

}  // namespace platform::sdl
