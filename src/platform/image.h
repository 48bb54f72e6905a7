#pragma once
// Decoded pictures. Both backends keep the RGBA pixels of every picture, so that
// pixel questions (hit tests, collisions) get the same answers with and without
// a display.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum ImageFlags : int {
    FILTEREDIMAGE = 1,  // smooth scaling
    MASKEDIMAGE = 2,    // pure black (0,0,0) becomes transparent
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct Image {
    std::string url;
    int width = 0;        // of one cell
    int height = 0;
    int frames = 1;
    int handleX = 0;      // drawn so that this point of the cell lands on (x, y)
    int handleY = 0;
    int flags = 0;
    // Every cell, one after another, each width*height RGBA pixels.
    std::vector<Rgba> pixels;
    // Whatever the installed backend keeps for drawing (a texture, ...).
    std::shared_ptr<void> backendData;

    Rgba pixel(int frame, int x, int y) const;
};
using ImagePtr = std::shared_ptr<Image>;

// Decodes PNG, JPEG or BMP bytes into one cell. Returns nullptr, and says why on
// the console, when the bytes are not a picture.
ImagePtr decodeImage(const std::vector<uint8_t>& bytes, const std::string& url, int flags);
// Cuts a decoded picture into `count` cells of cellW x cellH, left to right and
// top to bottom, starting with cell `first`. nullptr when the picture is too small.
ImagePtr cutCells(const Image& sheet, int cellW, int cellH, int first, int count);

}  // namespace platform
