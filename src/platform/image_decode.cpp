// Decoding is shared by both backends: SDL2_image turns PNG, JPEG and BMP bytes
// into an RGBA surface, and the pixels are kept with the picture.
#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <mutex>

#include "platform/image.h"
#include "platform/image_decode.h"
#include "platform/load_problems.h"

namespace platform {

Rgba Image::pixel(int frame, int x, int y) const {
    if (frame < 0 || frame >= frames || x < 0 || y < 0 || x >= width || y >= height) return {};
    return pixels[static_cast<size_t>(frame) * width * height + static_cast<size_t>(y) * width + x];
}

namespace {
// SDL_image keeps which formats it has set up in unguarded globals, so decodes
// on the main thread and on the read-ahead worker take turns.
std::mutex decodeLock;
}  // namespace

ImagePtr decodePixels(const std::vector<uint8_t>& bytes, const std::string& url, std::string& problem) {
    if (bytes.empty()) {
        problem = "empty, not a picture";
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        problem = "too large for a picture";
        return nullptr;
    }
    std::lock_guard<std::mutex> hold(decodeLock);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        problem = std::string("not a picture (") + IMG_GetError() + ")";
        return nullptr;
    }
    // Most pictures decode straight into the layout kept; the others are converted.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        problem = std::string("picture cannot be converted (") + SDL_GetError() + ")";
        return nullptr;
    }

    auto image = std::make_shared<Image>();
    image->url = url;
    image->width = rgba->w;
    image->height = rgba->h;
    image->pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image->pixels[static_cast<size_t>(y) * rgba->w],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

void applyImageFlags(Image& image, int flags) {
    image.flags = flags;
    if (flags & MASKEDIMAGE) {
        for (Rgba& p : image.pixels)
            if (p.r == 0 && p.g == 0 && p.b == 0) p.a = 0;
    }
}

ImagePtr decodeImage(const std::vector<uint8_t>& bytes, const std::string& url, int flags) {
    std::string problem;
    ImagePtr image = decodePixels(bytes, url, problem);
    if (!image) {
        reportUnreadable(url, problem);
        return nullptr;
    }
    applyImageFlags(*image, flags);
    return image;
}

ImagePtr cutCells(const Image& sheet, int cellW, int cellH, int first, int count) {
    if (cellW <= 0 || cellH <= 0 || count <= 0 || first < 0) return nullptr;
    const int columns = sheet.width / cellW;
    const int rows = sheet.height / cellH;
    if (columns == 0 || first + count > columns * rows) return nullptr;

    auto image = std::make_shared<Image>();
    image->url = sheet.url;
    image->width = cellW;
    image->height = cellH;
    image->frames = count;
    image->flags = sheet.flags;
    image->pixels.resize(static_cast<size_t>(cellW) * cellH * count);
    for (int f = 0; f < count; ++f) {
        const int cell = first + f;
        const int ox = (cell % columns) * cellW;
        const int oy = (cell / columns) * cellH;
        for (int y = 0; y < cellH; ++y) {
            std::memcpy(&image->pixels[(static_cast<size_t>(f) * cellH + y) * cellW],
                        &sheet.pixels[static_cast<size_t>(oy + y) * sheet.width + ox],
                        static_cast<size_t>(cellW) * sizeof(Rgba));
        }
    }
    return image;
}

}  // namespace platform
