/*
 * Packs small sheets onto shared 1024-pixel square page textures using shelves. AtlasPages keeps
 * one open page and opens a new one from the context's spare textures when that page is full or
 * was made on another context. Each picture is framed by copies of its edge pixels. The returned
 * AtlasPlace keeps its page alive through a shared_ptr. When every place on a page is given back,
 * the page's shelves are cleared for reuse. Pages switched to filtered sampling are set back to
 * nearest after each present.
 */
#include "platform/sdl/atlas_pages.h"

#include <algorithm>

namespace platform::sdl {

AtlasPage::AtlasPage(SDL_Texture* texture, const std::shared_ptr<RenderContext>& context)
    : texture_(texture), madeOn_(context) {}

AtlasPage::~AtlasPage() {
    // The texture goes back to the spares only while the context it was made on still exists.
    if (auto context = madeOn_.current()) context->spares.give(texture_);
}

// Shelves stack from the top down. The shortest shelf with enough height and room left is chosen:
// with shelves 40 and 20 high, an 18-high picture goes on the 20 shelf. Otherwise a new shelf
// exactly h high opens under the last one. Room freed on a shelf is not reused until the whole
// page is empty.
bool AtlasPage::take(int w, int h, SDL_Rect& place) {
    const int side = AtlasPages::kPageSide;
    if (w > side || h > side) return false;
    // The lowest shelf that holds it wastes the least height.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= h && side - shelf.used >= w && (!best || shelf.height < best->height)) best = &shelf;
    if (!best) {
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (side - top < h) return false;
        shelves_.push_back({top, h, 0});
        best = &shelves_.back();
    }
    place = SDL_Rect{best->used, best->top, w, h};
    best->used += w;
    ++live_;
    return true;
}

void AtlasPage::giveBack() {
    // With no places left out, the next take starts again at the top left. The old pixels stay on
    // the texture until they are overwritten.
    if (--live_ == 0) shelves_.clear();
}

bool AtlasPages::suits(const Sheet& sheet) {
    return sheet.width > 0 && sheet.height > 0 && sheet.width <= kLargestSide && sheet.height <= kLargestSide &&
           sheet.rgba.size() >= static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height);
}

std::unique_ptr<AtlasPlace> AtlasPages::place(const Sheet& sheet, const std::shared_ptr<RenderContext>& context) {
    if (!suits(sheet) || !context || !context->renderer) return nullptr;
    if (context->maxTextureWidth > 0 && context->maxTextureWidth < kPageSide) return nullptr;
    if (context->maxTextureHeight > 0 && context->maxTextureHeight < kPageSide) return nullptr;
    // The frame adds one pixel each side: a 100 x 50 picture takes a 102 x 52 place.
    const int w = sheet.width + 2, h = sheet.height + 2;
    SDL_Rect place{};
    // When the open page belongs to another context or is full, it is dropped from open_ but lives
    // on while its places do.
    if (!open_ || !open_->madeOn().is(*context) || !open_->take(w, h, place)) {
        SDL_Texture* texture = context->spares.take(context->renderer, kPageSide, kPageSide);
        if (!texture) return nullptr;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        open_ = std::make_shared<AtlasPage>(texture, context);
        if (!open_->take(w, h, place)) return nullptr;
    }
    // The picture framed by copies of its edge pixels, corners included.
    framed_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Frame rows 0 and h-1 repeat the sheet's first and last rows, through the clamp.
        const Rgba* row = &sheet.rgba[static_cast<size_t>(std::clamp(y - 1, 0, sheet.height - 1)) *
                                      static_cast<size_t>(sheet.width)];
        Rgba* out = &framed_[static_cast<size_t>(y) * static_cast<size_t>(w)];
        out[0] = row[0];
        std::copy(row, row + sheet.width, out + 1);
        out[w - 1] = row[sheet.width - 1];
    }
    SDL_UpdateTexture(open_->texture(), &place, framed_.data(), w * 4);
    // The rect handed out skips the frame.
    return std::make_unique<AtlasPlace>(open_, SDL_Rect{place.x + 1, place.y + 1, sheet.width, sheet.height});
}

void AtlasPages::filteredThisFrame(const std::shared_ptr<AtlasPage>& page) { filtered_.push_back(page); }

void AtlasPages::framePresented() {
    for (const auto& page : filtered_) SDL_SetTextureScaleMode(page->texture(), SDL_ScaleModeNearest);
    filtered_.clear();
}

void AtlasPages::clear() {
    filtered_.clear();
    open_.reset();
}

}  // namespace platform::sdl
