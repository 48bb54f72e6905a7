#pragma once
// Decoded pictures. A picture is a view of cells on a sheet of pixels: the
// decoded file, never cut or copied. Loads of the same file held at the same
// time share one sheet (and its textures); each load keeps its own handle and
// flags. Pixel questions (hit tests, collisions) read the sheet, so they get
// the same answers with and without a display.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixels.h"

namespace platform {

enum ImageFlags : int {
    FILTEREDIMAGE = 1,  // smooth scaling
    MASKEDIMAGE = 2,    // pure black (0,0,0) becomes transparent
};

struct Sheet {
    int width = 0;
    int height = 0;
    // Row after row. A backend that keeps the colours itself (in textures)
    // lets them go once they are there; pixel questions then read `alpha`.
    Pixels rgba;
    AlphaBytes alpha;            // empty when all is opaque
    bool alphaNoted = false;     // `alpha` is made (at the latest when the colours go)
    bool coloursGone = false;
    bool coloursPutAway = false;  // they went before any texture was made of them
    bool seldomShown = false;     // its colours go whenever it is not on screen
    // The file the pixels came from and whether black was masked: how the
    // colours are made again (for a new renderer) after they went. Empty for
    // pixels made in memory, whose colours are never let go.
    std::string sourceUrl;
    bool masked = false;
    // Whatever the installed backend keeps for drawing (textures, ...).
    std::shared_ptr<void> backendData;

    Rgba at(int x, int y) const;
    // Keeps only the alpha; false (and nothing changes) for pixels that could
    // not be made again.
    bool letColoursGo();
};

struct Image {
    std::string url;
    int width = 0;        // of one cell
    int height = 0;
    int frames = 1;
    int handleX = 0;      // drawn so that this point of the cell lands on (x, y)
    int handleY = 0;
    int flags = 0;
    // Cells lie on the sheet left to right and top to bottom, `columns` to a
    // row; frame 0 is cell `firstCell`.
    int columns = 1;
    int firstCell = 0;
    std::shared_ptr<Sheet> sheet;

    Rgba pixel(int frame, int x, int y) const;
    // The top left corner of a frame's cell on the sheet.
    int cellLeft(int frame) const { return ((firstCell + frame) % columns) * width; }
    int cellTop(int frame) const { return ((firstCell + frame) / columns) * height; }
};
using ImagePtr = std::shared_ptr<Image>;

// A picture made in memory: `frames` cells of width x height stacked top to
// bottom, `pixels` row after row.
ImagePtr makeImage(int width, int height, int frames, std::vector<Rgba> pixels, const std::string& url = "");

// Decodes PNG, JPEG or BMP bytes into one cell. Returns nullptr, and says why on
// the console, when the bytes are not a picture.
ImagePtr decodeImage(const std::vector<uint8_t>& bytes, const std::string& url, int flags);
// The cells of a picture's sheet: `count` cells of cellW x cellH, left to right
// and top to bottom, starting with cell `first`. It shares the sheet: nothing
// is copied. nullptr when the sheet is too small.
ImagePtr cutCells(const Image& picture, int cellW, int cellH, int first, int count);

}  // namespace platform
