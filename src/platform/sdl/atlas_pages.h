#pragma once
// Small pictures of a scene share big textures ("pages"), so that the driver
// draws a hidden-object scene's objects one after another without switching
// textures between them. Each picture on a page is framed by a copy of its
// own edge pixels, so a scaled, filtered draw samples exactly what a texture
// of its own (clamped at its edges) would give.

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/image.h"
#include "platform/sdl/render_context.h"

namespace platform::sdl {

// One page: a texture and the shelves of places on it. Its places are handed
// out left to right on shelves; a page whose places are all free again starts
// over, so a page is filled anew without making a texture.
class AtlasPage {
public:
    AtlasPage(SDL_Texture* texture, const std::shared_ptr<RenderContext>& context);
    ~AtlasPage();
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;

    SDL_Texture* texture() const { return texture_; }
    const MadeOn& madeOn() const { return madeOn_; }
    // A free w x h place on the page; false when it has none left.
    bool take(int w, int h, SDL_Rect& place);
    void giveBack();

private:
    struct Shelf {
        int top, height, used;
    };
    SDL_Texture* texture_;
    MadeOn madeOn_;
    std::vector<Shelf> shelves_;
    int live_ = 0;
};

// A picture's place on a page: the page lives while a place on it does.
class AtlasPlace {
public:
    AtlasPlace(std::shared_ptr<AtlasPage> page, const SDL_Rect& pixels) : page_(std::move(page)), pixels_(pixels) {}
    ~AtlasPlace() { page_->giveBack(); }
    AtlasPlace(const AtlasPlace&) = delete;
    AtlasPlace& operator=(const AtlasPlace&) = delete;

    const std::shared_ptr<AtlasPage>& page() const { return page_; }
    const SDL_Rect& pixels() const { return pixels_; }  // inside the frame

private:
    std::shared_ptr<AtlasPage> page_;
    SDL_Rect pixels_;
};

class AtlasPages {
public:
    static constexpr int kPageSide = 1024;
    static constexpr int kLargestSide = 256;  // larger pictures keep textures of their own

    static bool suits(const Sheet& sheet);
    // Copies the sheet's colours onto a page (a new one when the open page is
    // full); null when no page could take them.
    std::unique_ptr<AtlasPlace> place(const Sheet& sheet, const std::shared_ptr<RenderContext>& context);

    // A page switched to filtered sampling for a draw this frame goes back to
    // nearest once the frame is presented (the cheaper mode for the 1:1 draws
    // most pictures get).
    void filteredThisFrame(const std::shared_ptr<AtlasPage>& page);
    void framePresented();
    // The renderer goes: its pages are gone with it.
    void clear();

private:
    std::shared_ptr<AtlasPage> open_;
    std::vector<std::shared_ptr<AtlasPage>> filtered_;
    std::vector<Rgba> framed_;  // a picture and its frame, on their way to a page
};

}  // namespace platform::sdl
