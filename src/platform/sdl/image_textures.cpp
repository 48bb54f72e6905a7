/*
 * Puts a sheet's pixels on textures so one cell at a time can be drawn. prepare() tries a place on
 * a shared atlas page first. Failing that, it tries one whole-sheet texture filled a band of rows
 * per call. When cell() finds neither usable, it uploads a grid of tiles sized to the context's
 * texture limits all at once. The textures belong to the context recorded in madeOn_, and a new
 * context or tile size makes cell() release and upload again. Once every row is on a texture, the
 * sheet lets its colours go, and upload restores them when a texture must be made again.
 */
#include "platform/sdl/image_textures.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/image_decode.h"

namespace platform::sdl {

namespace {
// The side of a tile: the whole sheet when it fits, else as many whole cells
// as fit (0 when not even one does).
int tileSide(int sheet, int cell, int limit) {
    // A limit of 0 counts as no limit. For example, a sheet 5000 wide with cells 300 wide and a
    // limit of 4096 gives 13 x 300 = 3900. A cell wider than the limit gives 0, which upload
    // reports as too large.
    if (limit <= 0 || sheet <= limit) return sheet;
    return (limit / cell) * cell;
}
}  // namespace

ImageTextures::~ImageTextures() { release(); }

// Textures go back to the spares only while their context exists. Resetting place_ gives the atlas
// place back. rowsReady_ at INT_MAX means no rows are pending.
void ImageTextures::release() {
    if (auto context = madeOn_.current())
        for (SDL_Texture* tile : tiles_) context->spares.give(tile);
    tiles_.clear();
    place_.reset();
    tileW_ = tileH_ = tilesPerRow_ = 0;
    rowsReady_ = INT_MAX;
    failed_ = false;
}

// It releases first, so any earlier tiles or atlas place are dropped.
void ImageTextures::startFor(const std::shared_ptr<RenderContext>& context, int tileW, int tileH) {
    release();
    madeOn_ = MadeOn(context);
    tileW_ = tileW;
    tileH_ = tileH;
}

bool ImageTextures::cell(const Image& image, int frame, const std::shared_ptr<RenderContext>& context,
                         SDL_Texture*& texture, SDL_Rect& source) {
    if (!context || !context->renderer || !image.sheet || frame < 0 || frame >= image.frames) return false;
    Sheet& sheet = *image.sheet;
    const int tileW = tileSide(sheet.width, image.width, context->maxTextureWidth);
    const int tileH = tileSide(sheet.height, image.height, context->maxTextureHeight);
    // failed_ is set only here, so a sheet that failed is not tried again until the context or the
    // tile size changes.
    if (!madeOn_.is(*context) || tileW != tileW_ || tileH != tileH_) {
        startFor(context, tileW, tileH);
        failed_ = !upload(sheet, tileW, tileH, *context, &image.url);
    }
    if (failed_) return false;
    while (rowsReady_ < sheet.height) prepareRows(sheet);  // made ahead in part
    // Once the textures hold the colours, the sheet keeps only what pixel questions need.
    if (!sheet.coloursGone) sheet.letColoursGo();
    const int left = image.cellLeft(frame), top = image.cellTop(frame);
    // On a page the cell is found relative to the picture's place inside its frame.
    if (place_) {
        texture = place_->page()->texture();
        source = SDL_Rect{place_->pixels().x + left, place_->pixels().y + top, image.width, image.height};
        return true;
    }
    // Tiles are counted row by row. With tiles 3900 wide, a cell at left 4200 lies in column 1 at
    // x 300. Tile sides are whole numbers of cells, so a cell that starts on the cell grid fits
    // inside one tile.
    const size_t tile = static_cast<size_t>(top / tileH_) * static_cast<size_t>(tilesPerRow_) +
                        static_cast<size_t>(left / tileW_);
    if (tile >= tiles_.size()) return false;
    texture = tiles_[tile];
    source = SDL_Rect{left % tileW_, top % tileH_, image.width, image.height};
    return true;
}

bool ImageTextures::placeOnPage(Sheet& sheet, const std::shared_ptr<RenderContext>& context, AtlasPages& pages) {
    // Only a sheet with no textures and no failure is offered a page. The result says whether it
    // sits on one.
    if (place_ || !tiles_.empty() || failed_) return place_ != nullptr;
    auto place = pages.place(sheet, context);
    if (!place) return false;
    // startFor releases everything, so place_ must be set after it.
    startFor(context, sheet.width, sheet.height);
    place_ = std::move(place);
    return true;
}

bool ImageTextures::prepare(Sheet& sheet, const std::shared_ptr<RenderContext>& context, AtlasPages& pages) {
    // A true result means nothing is left to prepare here. That covers no renderer, a failure, a
    // place on a page, missing colours, a sheet too large for one texture, or textures of another
    // context; cell() then does the work.
    if (!context || !context->renderer || failed_ || placeOnPage(sheet, context, pages)) return true;
    if (tiles_.empty()) {
        if (sheet.rgba.size() < static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) ||
            tileSide(sheet.width, sheet.width, context->maxTextureWidth) != sheet.width ||
            tileSide(sheet.height, sheet.height, context->maxTextureHeight) != sheet.height)
            return true;
        SDL_Texture* whole = context->spares.take(context->renderer, sheet.width, sheet.height);
        if (!whole) return true;
        startFor(context, sheet.width, sheet.height);
        tiles_.push_back(whole);
        tilesPerRow_ = 1;
        rowsReady_ = 0;
    } else if (!madeOn_.is(*context)) {
        return true;  // the first draw makes them again
    }
    if (rowsReady_ < sheet.height) prepareRows(sheet);
    return rowsReady_ >= sheet.height;
}

// Each step writes at most 2^18 pixels of four bytes: for a sheet 1024 wide, that is 256 rows. The
// rows always go to tiles_.front(), the one whole-sheet texture.
void ImageTextures::prepareRows(const Sheet& sheet) {
    // About a megabyte a step: a big sheet is spread over several frames.
    const int rows = std::min(sheet.height - rowsReady_, std::max(1, (1 << 18) / std::max(1, sheet.width)));
    const SDL_Rect band{0, rowsReady_, sheet.width, rows};
    SDL_UpdateTexture(tiles_.front(), &band,
                      &sheet.rgba[static_cast<size_t>(rowsReady_) * static_cast<size_t>(sheet.width)], sheet.width * 4);
    rowsReady_ += rows;
}

// Edge tiles are smaller. A sheet 5000 x 100 with tiles 3900 wide makes two tiles, 3900 and 1100
// wide. The pitch is the full sheet row, so each tile reads its own window of the rows.
bool ImageTextures::upload(Sheet& sheet, int tileW, int tileH, RenderContext& context, const std::string* url) {
    if (sheet.width <= 0 || sheet.height <= 0) return false;
    if (tileW <= 0 || tileH <= 0) {
        if (url)
            std::fprintf(stderr, "screen: picture %s is larger than a texture may be (%dx%d)\n", url->c_str(),
                         context.maxTextureWidth, context.maxTextureHeight);
        return false;
    }
    // A new renderer, or a picture put away, needs the colours that went.
    if (!restoreColours(sheet)) {
        if (url) std::fprintf(stderr, "screen: cannot read %s again\n", url->c_str());
        return false;
    }
    if (sheet.rgba.size() < static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height)) return false;
    tilesPerRow_ = (sheet.width + tileW - 1) / tileW;
    for (int top = 0; top < sheet.height; top += tileH) {
        for (int left = 0; left < sheet.width; left += tileW) {
            const int w = std::min(tileW, sheet.width - left), h = std::min(tileH, sheet.height - top);
            SDL_Texture* tile = context.spares.take(context.renderer, w, h);
            if (!tile) {
                if (url) std::fprintf(stderr, "screen: cannot make a texture for %s: %s\n", url->c_str(), SDL_GetError());
                // Tiles made so far stay in tiles_ for release() to hand back.
                return false;  // tiles made so far are released with the others
            }
            tiles_.push_back(tile);
            // Straight from the sheet: a tile is a window on its rows.
            SDL_UpdateTexture(tile, nullptr,
                              &sheet.rgba[static_cast<size_t>(top) * static_cast<size_t>(sheet.width) +
                                          static_cast<size_t>(left)],
                              sheet.width * 4);
            // The scale mode is chosen at every draw (SdlBackend::drawTexture).
        }
    }
    return true;
}

}  // namespace platform::sdl
