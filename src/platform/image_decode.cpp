// Decoding is shared by both backends: SDL2_image turns PNG, JPEG and BMP bytes
// into an RGBA surface, and the pixels are kept in a sheet.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

#include "platform/image.h"
#include "platform/image_decode.h"
#include "platform/load_problems.h"
#include "platform/stream.h"

namespace platform {

// Pixels are stored row by row, so (x, y) is at y * width + x; for example, width 4 and (1, 2)
// gives index 9. Once the colours are let go, only alpha answers: black with the noted alpha, or
// 255 when noteAlpha kept no bytes.
Rgba Sheet::at(int x, int y) const {
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    if (!coloursGone) return rgba[index];
    return Rgba{0, 0, 0, alpha.empty() ? uint8_t{255} : alpha[index]};
}

// An alpha byte per pixel is kept only when some pixel is not fully opaque. An all-opaque sheet
// keeps an empty alpha array, which at() reads as 255.
void noteAlpha(Sheet& sheet) {
    const bool opaque = std::all_of(sheet.rgba.begin(), sheet.rgba.end(), [](const Rgba& p) { return p.a == 255; });
    sheet.alpha.clear();
    if (!opaque) {
        sheet.alpha = AlphaBytes(sheet.rgba.size());
        std::transform(sheet.rgba.begin(), sheet.rgba.end(), sheet.alpha.begin(), [](const Rgba& p) { return p.a; });
    }
    sheet.alphaNoted = true;
}

// Refused when the colours are already gone, or when there is no sourceUrl, because restoreColours
// can only get them back by reading that file again. Alpha is noted first so that at() still
// answers.
bool Sheet::letColoursGo() {
    if (coloursGone || sourceUrl.empty()) return false;
    if (!alphaNoted) noteAlpha(*this);
    rgba.clear();
    coloursGone = true;
    return true;
}

// An out-of-range frame or coordinate gives an all-zero, transparent Rgba. The second check keeps
// a cell that lies past the sheet's edge from reading outside the array.
Rgba Image::pixel(int frame, int x, int y) const {
    if (!sheet || frame < 0 || frame >= frames || x < 0 || y < 0 || x >= width || y >= height) return {};
    const int left = cellLeft(frame) + x, top = cellTop(frame) + y;
    if (left >= sheet->width || top >= sheet->height) return {};
    return sheet->at(left, top);
}

// Frames are stacked one under another: 32x32 with 3 frames gives a 32x96 sheet of 3072 pixels.
// The pixels are first resized to that count, so a short vector is padded with zeroed Rgba and a
// long one is cut.
ImagePtr makeImage(int width, int height, int frames, std::vector<Rgba> pixels, const std::string& url) {
    auto sheet = std::make_shared<Sheet>();
    sheet->width = width;
    sheet->height = height * frames;
    const size_t count = static_cast<size_t>(sheet->width) * static_cast<size_t>(sheet->height);
    pixels.resize(count);
    sheet->rgba = Pixels(count);
    std::copy(pixels.begin(), pixels.end(), sheet->rgba.begin());
    auto image = std::make_shared<Image>();
    image->url = url;
    image->width = width;
    image->height = height;
    image->frames = frames;
    image->sheet = std::move(sheet);
    return image;
}

namespace {
// SDL_image keeps which formats it has set up in unguarded globals, so decodes
// on the main thread and on the read-ahead worker take turns.
std::mutex decodeLock;
}  // namespace

// SDL_RWFromConstMem takes an int size, which is why anything over INT_MAX bytes is refused. Every
// failure sets problem and gives nullptr.
std::shared_ptr<Sheet> decodeSheet(const std::vector<uint8_t>& bytes, std::string& problem) {
    if (bytes.empty()) {
        problem = "empty, not a picture";
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        problem = "too large for a picture";
        return nullptr;
    }
    SDL_Surface* rgba = nullptr;
    {
        std::lock_guard<std::mutex> hold(decodeLock);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // Passing 1 makes IMG_Load_RW close the RWops itself.
        SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (!loaded) {
            problem = std::string("not a picture (") + IMG_GetError() + ")";
            return nullptr;
        }
        // Most pictures decode straight into the layout kept; the others are converted.
        rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                   ? loaded
                   : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // When no conversion happened, rgba is loaded itself and must stay.
        if (rgba != loaded) SDL_FreeSurface(loaded);
        if (!rgba) {
            problem = std::string("picture cannot be converted (") + SDL_GetError() + ")";
            return nullptr;
        }
    }

    // Copying runs outside the lock; only the SDL calls take turns.
    auto sheet = std::make_shared<Sheet>();
    sheet->width = rgba->w;
    sheet->height = rgba->h;
    sheet->rgba = Pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    // Rows are copied one at a time because a surface row may be padded to pitch bytes. RGBA32 is
    // byte order R, G, B, A, matching the four bytes of Rgba.
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&sheet->rgba[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return sheet;
}

// Only exact (0, 0, 0) loses its alpha. The colours stay, and masked records the masking so
// restoreColours can redo it. Alpha noted earlier came from unmasked pixels, so it must be noted
// again.
void maskBlack(Sheet& sheet) {
    sheet.masked = true;
    for (Rgba& p : sheet.rgba)
        if (p.r == 0 && p.g == 0 && p.b == 0) p.a = 0;
    sheet.alphaNoted = false;  // made again from the masked pixels
}

// Only url, size and flags are set. The sheet is moved in.
ImagePtr wholeSheet(std::shared_ptr<Sheet> sheet, const std::string& url, int flags) {
    auto image = std::make_shared<Image>();
    image->url = url;
    image->width = sheet->width;
    image->height = sheet->height;
    image->flags = flags;
    image->sheet = std::move(sheet);
    return image;
}

// Decodes the file named by sourceUrl again. A read or decode failure, or a picture of another
// size, leaves the sheet untouched and gives false. The mask is reapplied so the colours agree
// with the kept alpha.
bool restoreColours(Sheet& sheet) {
    if (!sheet.coloursGone) return true;
    std::vector<uint8_t> bytes;
    std::string problem;
    if (!readBytesQuietly(sheet.sourceUrl, bytes, problem)) return false;
    std::shared_ptr<Sheet> again = decodeSheet(bytes, problem);
    if (!again || again->width != sheet.width || again->height != sheet.height) return false;
    if (sheet.masked) maskBlack(*again);
    sheet.rgba = std::move(again->rgba);
    sheet.coloursGone = false;  // the alpha kept is still this picture's
    sheet.coloursPutAway = false;
    return true;
}

ImagePtr decodeImage(const std::vector<uint8_t>& bytes, const std::string& url, int flags) {
    std::string problem;
    std::shared_ptr<Sheet> sheet = decodeSheet(bytes, problem);
    if (!sheet) {
        reportUnreadable(url, problem);
        return nullptr;
    }
    if (flags & MASKEDIMAGE) maskBlack(*sheet);
    return wholeSheet(std::move(sheet), url, flags);
}

// The new Image is a copy of picture that shares its sheet, sized to one cell and starting at cell
// first. Only whole cells count: a 100x64 sheet with 32x32 cells has 3 columns and 2 rows, so
// first + count may be at most 6.
ImagePtr cutCells(const Image& picture, int cellW, int cellH, int first, int count) {
    if (!picture.sheet || cellW <= 0 || cellH <= 0 || count <= 0 || first < 0) return nullptr;
    const int columns = picture.sheet->width / cellW;
    const int rows = picture.sheet->height / cellH;
    if (columns == 0 || first + count > columns * rows) return nullptr;

    auto image = std::make_shared<Image>(picture);
    image->width = cellW;
    image->height = cellH;
    image->frames = count;
    image->columns = columns;
    image->firstCell = first;
    return image;
}

}  // namespace platform
