#pragma once
// The backend tests run the real game on: no display and no sound card. It records
// every draw call of a frame, takes mouse, keys and time from the test, and runs
// audio channels that play for the decoded length of their sound.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

struct DrawCall {
    enum class Kind { Image, Rect, Text } kind = Kind::Image;
    std::string name;  // picture URL, or the text drawn
    std::string source;  // pictures: the file their pixels came from (picture_language.h)
    int frame = 0;
    float x = 0, y = 0;
    float w = 0, h = 0;  // rectangles; pictures: the cell size
    DrawState state;
};

class HeadlessBackend;

// A channel that plays for the decoded length of its sound on the test's clock.
class HeadlessChannel : public Channel {
public:
    HeadlessChannel(const HeadlessBackend& owner, std::string path, int64_t lengthMs, bool paused);
    void pause() override;
    void resume() override;
    void stop() override { stopped_ = true; }
    void setVolume(float volume) override { volume_ = volume; }
    bool isPlaying() override;

    float volume() const { return volume_; }
    bool paused() const { return paused_; }
    const std::string& path() const { return path_; }

private:
    void settle();  // takes the time played since the last look off what is left

    const HeadlessBackend& owner_;
    std::string path_;
    int64_t remainingMs_;
    bool paused_;
    bool stopped_ = false;
    float volume_ = 1.0f;
    int64_t since_;
};

class HeadlessBackend : public Backend {
public:
    // ---- what a test controls
    void setTime(int64_t ms) { now_ = ms; }
    void advanceTime(int64_t ms) { now_ += ms; }
    // The input hooks feed the game's input state at once, as events from a
    // window would at the next pump.
    void setMouse(int x, int y);
    // A press stays down until released or flushed, as a real button does.
    void setMouseButton(int button, bool down);
    void pressKey(int key);             // down and hit
    void releaseKey(int key);
    void typeChar(int ch);
    void requestClose();
    void setActive(bool active);
    // The full-screen modes this fake machine offers ("WxH"); a window always opens.
    void setFullscreenModes(std::set<std::pair<int, int>> modes) { modes_ = std::move(modes); }
    // The desktop of this fake machine (4:3 unless a test says otherwise).
    void setDesktopSize(int width, int height) { desktop_ = {width, height}; }
    // Advance the clock by this much at every flip (0: the test moves time itself).
    void setFrameStep(int64_t ms) { frameStep_ = ms; }

    // ---- what a test reads
    const std::vector<DrawCall>& lastFrame() const { return lastFrame_; }
    const std::vector<DrawCall>& currentFrame() const { return frame_; }
    int framesPresented() const { return framesPresented_; }
    bool pointerVisible() const { return pointerVisible_; }
    bool screenOpen() const { return open_; }
    int openDepth() const { return depth_; }
    // Opened full screen at the desktop's size, the picture scaled onto it.
    bool scaledToDesktop() const { return scaled_; }
    const std::string& title() const { return title_; }
    // Every channel started so far, in order.
    const std::vector<std::shared_ptr<HeadlessChannel>>& channels() const { return channels_; }

    // ---- Backend
    void setAppTitle(const std::string& title) override { title_ = title; }
    bool graphicsModeExists(int width, int height, int depth, int hertz) override;
    bool openGraphics(int width, int height, int depth, int hertz) override;
    ScreenSize desktopSize() override { return desktop_; }
    bool openScaledFullScreen(int width, int height, int hertz) override;
    void closeGraphics() override { open_ = false; }
    int graphicsWidth() override { return width_; }
    int graphicsHeight() override { return height_; }
    void cls() override { frame_.clear(); }
    void flip() override;
    bool saveScreenshot(const std::string& pngPath, std::string& problem) override;
    void prepareImage(Image&) override {}
    void drawImage(const Image& image, float x, float y, int frame, const DrawState& state) override;
    void drawRect(float x, float y, float w, float h, const DrawState& state) override;
    void drawText(const Font& font, const std::string& text, float x, float y,
                  const DrawState& state) override;
    void showPointer(bool visible) override { pointerVisible_ = visible; }
    uintptr_t focusWindow() override { return open_ ? 1 : 0; }
    void prepareSound(Sound&) override {}
    ChannelPtr startSound(const Sound& sound, bool paused) override;
    int64_t millisecs() override { return now_; }
    int64_t millisecsNow() const { return now_; }

private:
    int64_t now_ = 0;
    int64_t frameStep_ = 0;
    bool pointerVisible_ = true;
    bool open_ = false;
    int width_ = 0, height_ = 0, depth_ = 0;
    bool scaled_ = false;
    ScreenSize desktop_{1024, 768};
    std::string title_;
    std::set<std::pair<int, int>> modes_{{1280, 768}, {1024, 768}};
    std::vector<DrawCall> frame_, lastFrame_;
    int framesPresented_ = 0;
    std::vector<std::shared_ptr<HeadlessChannel>> channels_;
};

}  // namespace platform
