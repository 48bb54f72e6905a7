/*
 * Implements the backend tests run on. The input setters become InputEvents through feedInput.
 * Each draw call is appended as a DrawCall to frame_; flip moves frame_ into lastFrame_, counts
 * the frame and advances the test clock by frameStep_. Sound channels hold no audio: each
 * HeadlessChannel counts its remaining milliseconds down against the owner's clock, and settle
 * takes off the elapsed time only while the channel is unpaused.
 */
#include "platform/headless/headless_backend.h"

#include "platform/font.h"
#include "platform/sound.h"

namespace platform {

// since_ is taken at construction; a channel started paused keeps its full length until resume
// resets since_.
HeadlessChannel::HeadlessChannel(const HeadlessBackend& owner, std::string path, int64_t lengthMs,
                                 bool paused)
    : owner_(owner), path_(std::move(path)), remainingMs_(lengthMs), paused_(paused),
      since_(owner.millisecsNow()) {}

void HeadlessChannel::pause() {
    if (paused_ || stopped_) return;
    // Settling first takes off the time played so far; paused time is never counted, because
    // resume restarts since_.
    settle();
    paused_ = true;
}

void HeadlessChannel::resume() {
    if (!paused_ || stopped_) return;
    since_ = owner_.millisecsNow();
    paused_ = false;
}

bool HeadlessChannel::isPlaying() {
    if (stopped_ || paused_) return false;
    settle();
    // remainingMs_ may go below zero: a 500 ms sound after 600 ms of clock is at -100 and reports
    // not playing.
    return remainingMs_ > 0;
}

void HeadlessChannel::settle() {
    const int64_t now = owner_.millisecsNow();
    remainingMs_ -= now - since_;
    since_ = now;
}

void HeadlessBackend::setMouse(int x, int y) { feedInput({InputEvent::Kind::Move, x, y}); }

void HeadlessBackend::setMouseButton(int button, bool down) {
    feedInput({down ? InputEvent::Kind::Press : InputEvent::Kind::Release, button});
}

void HeadlessBackend::pressKey(int key) { feedInput({InputEvent::Kind::KeyDown, key}); }
void HeadlessBackend::releaseKey(int key) { feedInput({InputEvent::Kind::KeyUp, key}); }
void HeadlessBackend::typeChar(int ch) { feedInput({InputEvent::Kind::Char, ch}); }
void HeadlessBackend::requestClose() { feedInput({InputEvent::Kind::Close}); }
void HeadlessBackend::setActive(bool active) { feedInput({InputEvent::Kind::Focus, active ? 1 : 0}); }

bool HeadlessBackend::graphicsModeExists(int width, int height, int depth, int hertz) {
    // Depth 0 is a window and always opens; any other depth needs width x height in modes_. With
    // the default modes, 800x600 at depth 32 fails. hertz and the depth value itself are not
    // checked.
    return depth == 0 || modes_.count({width, height}) > 0;
}

bool HeadlessBackend::openGraphics(int width, int height, int depth, int hertz) {
    if (!graphicsModeExists(width, height, depth, hertz)) return false;
    open_ = true;
    width_ = width;
    height_ = height;
    depth_ = depth;
    // Reset so that scaledToDesktop reflects only the latest open.
    scaled_ = false;
    return true;
}

bool HeadlessBackend::openScaledFullScreen(int width, int height, int hertz) {
    if (width <= 0 || height <= 0) return false;
    open_ = true;
    width_ = width;
    height_ = height;
    depth_ = 32;
    scaled_ = true;
    return true;
}

void HeadlessBackend::flip() {
    // A moved-from vector is valid but unspecified, so the clear makes sure the next frame starts
    // empty.
    lastFrame_ = std::move(frame_);
    frame_.clear();
    ++framesPresented_;
    // With frameStep_ at 0, time moves only when the test moves it.
    now_ += frameStep_;
}

bool HeadlessBackend::saveScreenshot(const std::string& pngPath, std::string& problem) {
    // It keeps the draw calls, never the pixels they would make.
    problem = "cannot save " + pngPath + ": the headless backend draws no pixels; a screenshot needs the window";
    return false;
}

void HeadlessBackend::drawImage(const Image& image, float x, float y, int frame, const DrawState& state) {
    DrawCall call;
    call.kind = DrawCall::Kind::Image;
    call.name = image.url;
    if (image.sheet) call.source = image.sheet->sourceUrl;
    call.frame = frame;
    call.x = x;
    call.y = y;
    // The cell size, unscaled.
    call.w = static_cast<float>(image.width);
    call.h = static_cast<float>(image.height);
    call.state = state;
    frame_.push_back(std::move(call));
}

void HeadlessBackend::drawRect(float x, float y, float w, float h, const DrawState& state) {
    DrawCall call;
    call.kind = DrawCall::Kind::Rect;
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    call.state = state;
    frame_.push_back(std::move(call));
}

void HeadlessBackend::drawText(const Font& font, const std::string& text, float x, float y,
                               const DrawState& state) {
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.name = text;
    call.x = x;
    call.y = y;
    // The width comes from the same FreeType measure the window backend uses; a font without a
    // face gives 0.
    call.w = static_cast<float>(font.textWidth(text));
    call.h = static_cast<float>(font.height());
    call.state = state;
    frame_.push_back(std::move(call));
}

ChannelPtr HeadlessBackend::startSound(const Sound& sound, bool paused) {
    auto channel = std::make_shared<HeadlessChannel>(*this, sound.path, sound.lengthMs, paused);
    // channels_ keeps every channel alive for tests to inspect, even after the game drops it.
    channels_.push_back(channel);
    return channel;
}

}  // namespace platform
