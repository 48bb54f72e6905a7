#pragma once
// The textures of one sheet. A sheet that fits in a texture is one texture,
// whatever cells are drawn from it; a larger one is spread over tiles, each a
// whole number of cells, so that no cell straddles two. A small sheet of the
// scene or minigame being entered takes a place on a shared page instead.

#include <SDL.h>

#include <climits>
#include <memory>
#include <vector>

#include "platform/image.h"
#include "platform/sdl/atlas_pages.h"
#include "platform/sdl/render_context.h"

namespace platform::sdl {

class ImageTextures {
public:
    ImageTextures() = default;
    ImageTextures(const ImageTextures&) = delete;
    ImageTextures& operator=(const ImageTextures&) = delete;
    ~ImageTextures();

    // The texture holding a cell of the picture and the cell's place in it,
    // made on first use for this renderer. Once made, the sheet keeps only
    // what pixel questions need. False when the cell cannot be drawn.
    bool cell(const Image& image, int frame, const std::shared_ptr<RenderContext>& context,
              SDL_Texture*& texture, SDL_Rect& source);
    // Makes the texture ahead of the first draw when the sheet fits in one
    // (tiles depend on the cell size, known only then), a band of rows a call;
    // true when nothing is left to do. A sheet that suits a page is put on one
    // of `pages` at once. The colours stay. Quiet: what fails is left for the
    // first draw, which also finishes what is left.
    bool prepare(Sheet& sheet, const std::shared_ptr<RenderContext>& context, AtlasPages& pages);
    // Puts a sheet that suits a page on one, unless it has textures already;
    // true when it is on a page. The colours stay.
    bool placeOnPage(Sheet& sheet, const std::shared_ptr<RenderContext>& context, AtlasPages& pages);
    // The page the sheet is drawn from; null when it has textures of its own.
    const std::shared_ptr<AtlasPage>* page() const { return place_ ? &place_->page() : nullptr; }

private:
    // False when the sheet cannot be made into textures; says why when given the picture's URL.
    bool upload(Sheet& sheet, int tileW, int tileH, RenderContext& context, const std::string* url);
    void release();
    // Lets what was made go and starts again on `context` with tiles of tileW x tileH.
    void startFor(const std::shared_ptr<RenderContext>& context, int tileW, int tileH);
    void prepareRows(const Sheet& sheet);

    MadeOn madeOn_;
    std::vector<SDL_Texture*> tiles_;  // row after row
    std::unique_ptr<AtlasPlace> place_;  // instead of tiles
    int tileW_ = 0, tileH_ = 0, tilesPerRow_ = 0;
    int rowsReady_ = INT_MAX;  // rows of a texture made ahead that hold their pixels
    bool failed_ = false;  // this renderer cannot hold the picture; not retried
};

}  // namespace platform::sdl
