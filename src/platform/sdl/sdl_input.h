#pragma once
// Polled keyboard and mouse state, fed with the SDL events of each pump. The game
// asks "is it down now?" once per frame, so a press that is released within the
// same pump (a touchpad tap, a very quick click) is kept down until the next
// pump; otherwise the frame would never see it.

#include <SDL.h>

#include <deque>
#include <map>
#include <set>

namespace platform::sdl {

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
    // Call before the events of one pump.
    void beginPump();
    void handle(const SDL_Event& event);

    int mouseX() const { return mouseX_; }
    int mouseY() const { return mouseY_; }
    bool mouseDown(int button) const { return buttons_.isDown(button); }
    void flushMouse() { buttons_.clear(); }

    bool keyDown(int key) const { return keys_.isDown(key); }
    bool keyHit(int key);  // true once per batch of presses since the last ask
    int getChar();         // next typed 8-bit character, 0 when none
    void flushKeys();

    bool takeCloseRequest();

private:
    int mouseX_ = 0, mouseY_ = 0;
    HeldSet buttons_;
    HeldSet keys_;
    std::map<int, int> hits_;
    std::deque<int> chars_;
    bool closeRequested_ = false;
};

// The game's number for an SDL mouse button: 1 left, 2 right, 3 middle; 0 other.
int buttonFromSdl(Uint8 button);
// The game's key code for an SDL key: its ASCII code (Enter on the keypad is 13
// too); 0 for keys the game has no code for.
int keyFromSdl(SDL_Keycode key);
// Appends the Latin-1 characters of UTF-8 text; others are dropped.
void appendLatin1(const char* utf8, std::deque<int>& out);

}  // namespace platform::sdl
