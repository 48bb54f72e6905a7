#pragma once
// What a gamepad does in the game, turned into the mouse and key events it
// stands for, so that the game, recordings and replays see nothing but those:
//
//   left stick   moves the pointer; let go, it settles on the thing under or near it
//   D-pad        steps the pointer to the next thing in that direction
//   A            the left mouse button
//   B            the way back of the screen shown, else the Escape key
//   Y            presses the hint crystal
//   Start        presses the in-game menu's button (and its Resume)
//   LB / RB      take the previous / next object of the inventory bar into the hand
//
// The things come from the game's list for the frame (platform/pointer_target.h).
// No SDL here: the window backend feeds the controller's state in.

#include <span>
#include <vector>

#include "platform/input_state.h"
#include "platform/pointer_target.h"

namespace platform {

enum class PadButton { A, B, X, Y, Start, Back, LeftShoulder, RightShoulder, Up, Down, Left, Right };

// What the pad sees when it acts.
struct PadView {
    int pointerX = 0, pointerY = 0;  // where the pointer is now (the mouse may have moved it)
    int width = 0, height = 0;       // the screen
    std::span<const PointerTarget> targets;
};

class Gamepad {
public:
    // The left stick, each axis from -1 to 1 (right and down positive).
    void setStick(float x, float y);
    void button(PadButton which, bool down, const PadView& view, std::vector<InputEvent>& out);
    // Once a frame, after that frame's controller events: the stick's move.
    void frame(const PadView& view, std::vector<InputEvent>& out);
    // The pad went away: what it held down goes up, and the stick is let go.
    void letGo(std::vector<InputEvent>& out);

private:
    void follow(const PadView& view);
    void jumpTo(int x, int y, std::vector<InputEvent>& out);
    void click(const PointerTarget& target, std::vector<InputEvent>& out);
    // The pointer let go after the stick moved it settles on a thing near it.
    void settle(const PadView& view, std::vector<InputEvent>& out);
    void stepInventory(int direction, const PadView& view, std::vector<InputEvent>& out);
    void takeShownAfterScroll(const PadView& view, std::vector<InputEvent>& out);

    float stickX_ = 0, stickY_ = 0;
    float x_ = 0, y_ = 0;           // the pointer with the fractions the frames add up
    int placedX_ = -1, placedY_ = -1;  // where this pad last put it
    int tiltedMs_ = 0;              // how long the stick has been out of its dead zone
    bool movedByStick_ = false;     // since it last settled
    bool buttonHeld_ = false;       // A holds the left button down
    bool escapeHeld_ = false;       // B holds Escape down
    int takeAfterScroll_ = 0;       // +1 / -1: an arrow was pressed to show the next / previous object
};

}  // namespace platform
