#pragma once
// What a backend supplies. Game code never sees this: it calls the functions of
// platform.h, which keep the shared drawing state and forward here.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"
#include "platform/input_state.h"

namespace platform {

struct Font;
struct Sound;

enum class Blend { Solid, Alpha, Light, Mask };

struct ScreenSize {
    int width = 0, height = 0;
};

// The drawing state in force when a picture, rectangle or text is drawn.
struct DrawState {
    uint8_t r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    Blend blend = Blend::Alpha;
    float rotation = 0.0f;  // degrees
    float scaleX = 1.0f, scaleY = 1.0f;
};

class Channel {
public:
    virtual ~Channel() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual void setVolume(float volume) = 0;  // 0..1
    virtual bool isPlaying() = 0;               // false when paused, stopped or ended
};
using ChannelPtr = std::shared_ptr<Channel>;

class Backend {
public:
    virtual ~Backend() = default;

    // Screen.
    virtual void setAppTitle(const std::string& title) = 0;
    virtual bool graphicsModeExists(int width, int height, int depth, int hertz) = 0;
    // depth 0 opens a window.
    virtual bool openGraphics(int width, int height, int depth, int hertz) = 0;
    // The size of the desktop that full screen would cover; 0 x 0 when unknown.
    virtual ScreenSize desktopSize() = 0;
    // Full screen at the desktop's own size, the width x height picture scaled
    // onto it with its aspect kept (platform/screen_fit.h), the pointer mapped back.
    virtual bool openScaledFullScreen(int width, int height, int hertz) = 0;
    virtual void closeGraphics() = 0;
    virtual int graphicsWidth() = 0;
    virtual int graphicsHeight() = 0;
    virtual void cls() = 0;
    virtual void flip() = 0;  // present, paced at the refresh rate; then poll events
    // Writes the frame drawn since the last cls() as a PNG; called before flip().
    // False with `problem` set to why not.
    virtual bool saveScreenshot(const std::string& pngPath, std::string& problem) = 0;

    // Drawing.
    virtual void prepareImage(Image& image) = 0;  // after decoding, before first draw
    // Makes a part of what drawing a sheet read ahead will need, before any
    // load takes it; true when nothing is left to do. Its colours stay (a
    // masked load still changes them). Quiet: what fails here is tried again,
    // and reported, at the first draw.
    virtual bool prepareAhead(Sheet&) { return true; }
    // A picture loaded with the scene or minigame being entered: the backend
    // may keep it with the view's other small pictures (one texture for all).
    virtual void prepareForView(Sheet&) {}
    // A picture seldom shown, not on screen: a backend that keeps the colours itself
    // may let the sheet's go, to be read again by the draw that needs them.
    virtual void putAway(Sheet&) {}
    virtual void drawImage(const Image& image, float x, float y, int frame, const DrawState& state) = 0;
    virtual void drawRect(float x, float y, float w, float h, const DrawState& state) = 0;
    virtual void drawText(const Font& font, const std::string& text, float x, float y,
                          const DrawState& state) = 0;

    // Input: the backend feeds events to feedInput(); these are what it still answers.
    virtual void showPointer(bool visible) = 0;
    // A gamepad moved the pointer last (not the mouse).
    virtual bool pointerFromPad() { return false; }
    virtual uintptr_t focusWindow() = 0;     // the game's window, 0 when none is open

    // Audio.
    virtual void prepareSound(Sound& sound) = 0;
    virtual ChannelPtr startSound(const Sound& sound, bool paused) = 0;

    // Clock.
    virtual int64_t millisecs() = 0;
};

// Installs a backend for the rest of the run (or until the next install).
void installBackend(std::shared_ptr<Backend> backend);
Backend& backend();

// Where a backend delivers what the player did (during its flip, or at once for
// the headless backend's test hooks); a recording sees it here too.
void feedInput(const InputEvent& event);

}  // namespace platform
