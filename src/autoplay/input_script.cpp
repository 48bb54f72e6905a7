/*
 * Queues input as steps, each a batch of window events plus frames to wait after it. tick feeds at
 * most one step per frame, counting down the previous step's wait first.
 */
#include "autoplay/input_script.h"

#include "platform/backend.h"

using platform::InputEvent;

void InputScript::click(int x, int y, int settle) {
    // Move and press share one step with no wait, so the release feeds on the next tick and the
    // button stays down one frame.
    steps_.push_back({{{InputEvent::Kind::Move, x, y}, {InputEvent::Kind::Press, 1}}, 0});
    steps_.push_back({{{InputEvent::Kind::Release, 1}}, settle});
}

void InputScript::key(int code, int settle) {
    steps_.push_back({{{InputEvent::Kind::KeyDown, code}}, 0});
    steps_.push_back({{{InputEvent::Kind::KeyUp, code}}, settle});
}

void InputScript::type(const std::string& text) {
    for (const char c : text) steps_.push_back({{{InputEvent::Kind::Char, static_cast<unsigned char>(c)}}, 1});
}

void InputScript::wait(int frames) { steps_.push_back({{}, frames}); }

bool InputScript::tick() {
    // A step's wait runs before the next step's events.
    if (waiting_ > 0) {
        --waiting_;
        return true;
    }
    if (steps_.empty()) return false;
    const Step step = steps_.front();
    steps_.pop_front();
    for (const InputEvent& event : step.events) platform::feedInput(event);
    waiting_ = step.waitAfter;
    return true;
}

bool InputScript::midPress() const {
    if (steps_.empty() || steps_.front().events.empty()) return false;
    // True only between a down step and its up step.
    const InputEvent::Kind next = steps_.front().events.front().kind;
    return next == InputEvent::Kind::Release || next == InputEvent::Kind::KeyUp;
}

void InputScript::clear() {
    steps_.clear();
    // Resetting the wait too makes busy() false at once.
    waiting_ = 0;
}
