/*
 * Test helpers for the SDL backend. ScopedEnv sets an environment variable and puts the old value
 * back when it is destroyed. writePng builds a PNG one pixel at a time from a callback. Screenshot
 * loads a PNG and converts it to 3 bytes per pixel so that at() can index it directly. If loading
 * or conversion fails, the Screenshot stays empty: width and height are 0 and at() returns -1 in
 * every channel.
 */
#include "sdl_test_support.h"

#include <SDL_image.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace sdltest {

void useDisplaylessDrivers() {
    // An overwrite flag of 0 keeps any value that is already set, so drivers chosen by the caller
    // take precedence.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into previous_ before setenv runs, because setenv may overwrite the
    // string that getenv returned.
    if (const char* old = std::getenv(name)) {
        hadValue_ = true;
        previous_ = old;
    }
    setenv(name, value, 1);
}

ScopedEnv::~ScopedEnv() {
    // A variable that was absent before is removed, not left set to an empty string.
    if (hadValue_)
        setenv(name_.c_str(), previous_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}

void writePng(const std::string& path, int width, int height,
              const std::function<platform::Rgba(int x, int y)>& pixel) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < height; ++y) {
        // Rows are reached through pitch, which can be wider than width*4. With RGBA32 the bytes
        // in memory are r, g, b, a.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const platform::Rgba c = pixel(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    const int failed = IMG_SavePNG(surface, path.c_str());
    // The surface is freed before the possible throw, so a failed save does not leak it.
    SDL_FreeSurface(surface);
    if (failed) throw std::runtime_error("cannot write " + path);
}

Screenshot::Screenshot(const std::string& pngPath) {
    SDL_Surface* raw = IMG_Load(pngPath.c_str());
    if (!raw) return;
    // If conversion fails, surface_ stays null and loaded() returns false.
    surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
}

Screenshot::~Screenshot() {
    if (surface_) SDL_FreeSurface(surface_);
}

int Screenshot::width() const { return surface_ ? surface_->w : 0; }
int Screenshot::height() const { return surface_ ? surface_->h : 0; }

Rgb Screenshot::at(int x, int y) const {
    // Off-image or empty reads return -1 in every channel. That value is never counted as lit, and
    // it is never near a real colour when the tolerance is below 1.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {-1, -1, -1};
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 3;
    return {p[0], p[1], p[2]};
}

// Parts of the rectangle that fall outside the image count as unlit. A width or height of 0 or
// less gives 0.
int Screenshot::litPixels(int x, int y, int w, int h) const {
    int lit = 0;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const Rgb c = at(px, py);
            if (c.r > 0 || c.g > 0 || c.b > 0) ++lit;
        }
    return lit;
}

// The tolerance applies to each channel separately. For example, (10,20,30) and (12,18,30) are
// near at tolerance 2 but not at 1.
bool near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(const Rgb& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace sdltest
