#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

namespace platform::sdl {

const TextCache::Entry* TextCache::get(SDL_Renderer* renderer, const Font& font,
                                       const std::string& text) {
    if (!renderer || !font.face || text.empty()) return nullptr;
    auto found = index_.find(KeyView{font.face.get(), text});
    if (found != index_.end()) {
        auto item = found->second;
        if (!item->face.expired()) {
            items_.splice(items_.begin(), items_, item);
            return &item->entry;
        }
        evict(item);
    }

    auto* face = static_cast<TTF_Font*>(font.face.get());
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    Entry entry{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;

    items_.push_front(Item{Key{font.face.get(), text}, font.face, entry});
    index_[items_.front().key] = items_.begin();
    if (items_.size() > capacity_) evict(std::prev(items_.end()));
    return &items_.front().entry;
}

void TextCache::evict(std::list<Item>::iterator item) {
    SDL_DestroyTexture(item->entry.texture);
    index_.erase(item->key);
    items_.erase(item);
}

void TextCache::clear() {
    for (auto& item : items_) SDL_DestroyTexture(item.entry.texture);
    items_.clear();
    index_.clear();
}

}  // namespace platform::sdl
