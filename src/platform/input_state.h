#pragma once
// Polled keyboard and mouse state, fed with input events by whichever backend
// runs (or by a replayed recording). The game asks "is it down now?" once per
// frame, so a press that is released within the same pump (a touchpad tap, a
// very quick click) is kept down until the next pump; otherwise the frame would
// never see it.

#include <deque>
#include <map>
#include <set>

namespace platform {

// One thing the player did, as the game sees it: positions in layout
// coordinates, buttons 1 left, 2 right, 3 middle, keys and characters as codes.
struct InputEvent {
    enum class Kind { Move, Press, Release, KeyDown, KeyUp, Char, Close, Focus };
    Kind kind = Kind::Move;
    int a = 0;  // x, button, key, character, or 1/0 for focus gained/lost
    int b = 0;  // y

    bool operator==(const InputEvent&) const = default;
};

// Buttons or keys that are held, with releases of same-pump presses put off.
class HeldSet {
public:
    void beginPump();
    void press(int code);
    void release(int code);
    bool isDown(int code) const { return down_.count(code) > 0; }
    void clear();

private:
    std::set<int> down_;
    std::set<int> pressedThisPump_;
    std::set<int> releaseNextPump_;
};

class InputState {
public:
    // Called before the events of one pump (once per presented frame).
    void beginPump();
    void apply(const InputEvent& event);

    int mouseX() const { return mouseX_; }
    int mouseY() const { return mouseY_; }
    bool mouseDown(int button) const { return buttons_.isDown(button); }
    void flushMouse() { buttons_.clear(); }

    bool keyDown(int key) const { return keys_.isDown(key); }
    bool keyHit(int key);  // true once per batch of presses since the last ask
    int getChar();         // next typed 8-bit character, 0 when none
    void flushKeys();

    bool takeCloseRequest();
    bool active() const { return active_; }  // the game window is the active one

private:
    int mouseX_ = 0, mouseY_ = 0;
    HeldSet buttons_;
    HeldSet keys_;
    std::map<int, int> hits_;
    std::deque<int> chars_;
    bool closeRequested_ = false;
    bool active_ = true;
};

}  // namespace platform
