#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

#include <vector>

namespace platform::sdl {

namespace {
// Strings on a page keep a transparent pixel between them, so that a scaled
// screen sampling at a string's edge never picks up its neighbour.
constexpr int kGap = 1;
// Strings too large for a page are rare (a long line of the journal): a few
// are kept.
constexpr size_t kLooseStrings = 16;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;  // what FreeType renders into
// Texts that fail are rare (far too wide, or nothing to draw): a few are kept.
constexpr size_t kFailedStrings = 32;
}  // namespace

bool TextCache::failedBefore(const Font& font, const std::string& text) {
    const auto found = failed_.find(KeyView{font.face.get(), text});
    if (found == failed_.end()) return false;
    if (!found->second.expired()) return true;
    failed_.erase(found);  // another font now has that address
    return false;
}

const TextCache::Entry* TextCache::fail(const Font& font, const std::string& text) {
    if (failed_.size() >= kFailedStrings) failed_.clear();
    failed_.emplace(Key{font.face.get(), text}, font.face);
    return nullptr;
}

const TextCache::Entry* TextCache::find(const Font& font, const std::string& text) {
    auto found = index_.find(KeyView{font.face.get(), text});
    if (found == index_.end()) return nullptr;
    auto [items, item] = found->second;
    if (item->face.expired()) {
        forget(*items, item);
        return nullptr;
    }
    items->splice(items->begin(), *items, item);
    return &item->entry;
}

const TextCache::Entry* TextCache::get(SDL_Renderer* renderer, const Font& font, const std::string& text) {
    if (!renderer || !font.face || text.empty()) return nullptr;
    if (const Entry* known = find(font, text)) return known;
    if (failedBefore(font, text)) return nullptr;

    auto* face = static_cast<TTF_Font*>(font.face.get());
    ++renders_;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return fail(font, text);
    SDL_Surface* surface = rendered->format->format == kFormat ? rendered : SDL_ConvertSurfaceFormat(rendered, kFormat, 0);
    if (surface != rendered) SDL_FreeSurface(rendered);
    if (!surface) return fail(font, text);

    Item item{Key{font.face.get(), text}, font.face, Entry{}, false};
    std::list<Item>* items = nullptr;
    Page* page = place(renderer, surface->w, surface->h, item.entry.source);
    if (page && SDL_UpdateTexture(page->texture, &item.entry.source, surface->pixels, surface->pitch) == 0) {
        item.entry.texture = page->texture;
        items = &page->items;
    } else {
        item.entry.texture = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
        if (item.entry.texture) SDL_UpdateTexture(item.entry.texture, nullptr, surface->pixels, surface->pitch);
        item.entry.source = SDL_Rect{0, 0, surface->w, surface->h};
        item.ownTexture = true;
        items = &loose_;
    }
    SDL_FreeSurface(surface);
    if (!item.entry.texture) return fail(font, text);

    items->push_front(std::move(item));
    index_[items->front().key] = {items, items->begin()};
    if (loose_.size() > kLooseStrings) forget(loose_, std::prev(loose_.end()));
    return &items->front().entry;
}

TextCache::Page* TextCache::place(SDL_Renderer* renderer, int w, int h, SDL_Rect& at) {
    if (w + kGap > pageWidth_ || h + kGap > pageHeight_) return nullptr;
    auto fits = [&](Page& p) {
        if (p.shelfUsed + w + kGap > pageWidth_ || h > p.shelfHeight) {
            // A new shelf below the last one.
            const int top = p.shelfTop + p.shelfHeight + (p.shelfHeight > 0 ? kGap : 0);
            if (top + h > pageHeight_) return false;
            p.shelfTop = top;
            p.shelfHeight = h;
            p.shelfUsed = 0;
        }
        at = SDL_Rect{p.shelfUsed, p.shelfTop, w, h};
        p.shelfUsed += w + kGap;
        return true;
    };
    // The newest page first: older ones are full or nearly so.
    if (!pages_.empty() && fits(pages_.back())) return &pages_.back();
    if (pages_.size() < pageCount_) {
        if (!newPage(renderer)) return nullptr;
    } else {
        // All pages are full: the oldest starts again, empty, as the newest.
        pages_.splice(pages_.end(), pages_, pages_.begin());
        emptyPage(pages_.back());
    }
    return fits(pages_.back()) ? &pages_.back() : nullptr;
}

bool TextCache::newPage(SDL_Renderer* renderer) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, pageWidth_, pageHeight_);
    if (!texture) return false;
    pages_.emplace_back();
    pages_.back().texture = texture;
    emptyPage(pages_.back());
    return true;
}

void TextCache::emptyPage(Page& page) {
    while (!page.items.empty()) forget(page.items, page.items.begin());
    // Transparent everywhere, the gaps included.
    const std::vector<Uint32> clear(static_cast<size_t>(pageWidth_) * static_cast<size_t>(pageHeight_), 0);
    SDL_UpdateTexture(page.texture, nullptr, clear.data(), pageWidth_ * 4);
    page.shelfTop = page.shelfHeight = page.shelfUsed = 0;
}

void TextCache::forget(std::list<Item>& items, std::list<Item>::iterator item) {
    if (item->ownTexture) SDL_DestroyTexture(item->entry.texture);
    index_.erase(item->key);
    items.erase(item);
}

void TextCache::clear() {
    for (Item& item : loose_) SDL_DestroyTexture(item.entry.texture);
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
    loose_.clear();
    pages_.clear();
    index_.clear();
    failed_.clear();  // a new renderer may manage what the old one could not
}

}  // namespace platform::sdl
