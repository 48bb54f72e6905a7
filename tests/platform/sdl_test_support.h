#pragma once
// Helpers for the tests of the SDL backend: display-less drivers, pictures
// written to a temporary folder, and reading back saved screenshots.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/image.h"
#include "support/temp_folder.h"

namespace sdltest {

using TempFolder = ::TempFolder;

// Runs SDL without a display or a sound card, unless the caller chose drivers
// (SDL_VIDEODRIVER=x11 under Xvfb tries the real window system).
void useDisplaylessDrivers();

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_, previous_;
    bool hadValue_ = false;
};

void writePng(const std::string& path, int width, int height,
              const std::function<platform::Rgba(int x, int y)>& pixel);

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A saved screenshot, read back.
class Screenshot {
public:
    explicit Screenshot(const std::string& pngPath);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    Rgb at(int x, int y) const;
    // Pixels of a rectangle that are not black.
    int litPixels(int x, int y, int w, int h) const;

private:
    SDL_Surface* surface_ = nullptr;
};

bool near(const Rgb& a, const Rgb& b, int tolerance);
std::string describe(const Rgb& c);

}  // namespace sdltest
