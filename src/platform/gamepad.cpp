/*
 * Turns gamepad stick and button input into the mouse and key InputEvents it stands for, appended
 * to `out`. Both button and frame first call follow, which takes over the pointer from the view
 * whenever it is not where this pad last placed it, so a mouse move is never undone. frame moves a
 * float pointer by padmotion's step and emits a Move only when the rounded position changes; once
 * the stick is back at rest, settle snaps the pointer to the target padsnap picks. Buttons click
 * targets found by role in the view's list, while A and B keep held state that letGo releases.
 * Stepping past the shown inventory slots clicks a scroll arrow and sets takeAfterScroll_, which
 * the next frame uses to click the slot that came into view.
 */
#include "platform/gamepad.h"

#include <cmath>

#include "platform/pad_motion.h"
#include "platform/pad_snap.h"
#include "platform/platform.h"

namespace platform {

namespace {

using Kind = InputEvent::Kind;
using Role = PointerTarget::Role;

// The first target in list order with that role; nullptr when none has it.
const PointerTarget* firstWithRole(const PadView& view, Role role) {
    for (const PointerTarget& t : view.targets)
        if (t.role == role) return &t;
    return nullptr;
}

// The pointers point into view.targets, so they are only valid while that span's storage lives.
std::vector<const PointerTarget*> slotsOf(const PadView& view) {
    std::vector<const PointerTarget*> slots;
    for (const PointerTarget& t : view.targets)
        if (t.role == Role::InventorySlot) slots.push_back(&t);
    return slots;
}

}  // namespace

// Only stored here; frame reads it on its next call.
void Gamepad::setStick(float x, float y) {
    stickX_ = x;
    stickY_ = y;
}

void Gamepad::follow(const PadView& view) {
    // The mouse moved the pointer since (or nothing has placed it yet): start from there.
    if (view.pointerX == placedX_ && view.pointerY == placedY_) return;
    // placedX_ starts at -1, so the first view always has its pointer taken over.
    x_ = static_cast<float>(view.pointerX);
    y_ = static_cast<float>(view.pointerY);
    placedX_ = view.pointerX;
    placedY_ = view.pointerY;
    // A pointer the mouse moved no longer counts as stick-moved, so settle will not snap it away.
    movedByStick_ = false;
}

void Gamepad::jumpTo(int x, int y, std::vector<InputEvent>& out) {
    x_ = static_cast<float>(x);
    y_ = static_cast<float>(y);
    placedX_ = x;
    placedY_ = y;
    // jumpTo leaves movedByStick_ alone; each caller clears it itself.
    out.push_back({Kind::Move, x, y});
}

void Gamepad::click(const PointerTarget& target, std::vector<InputEvent>& out) {
    // Down and up in one go: the game sees the press for one frame, as a quick click.
    jumpTo(target.centreX(), target.centreY(), out);
    movedByStick_ = false;
    out.push_back({Kind::Press, 1});
    out.push_back({Kind::Release, 1});
}

void Gamepad::settle(const PadView& view, std::vector<InputEvent>& out) {
    // Acts only once the stick moved the pointer and is back inside its dead zone; while it is
    // still tilted the flag stays set.
    if (!movedByStick_ || padmotion::tiltBeyondDeadZone(stickX_, stickY_) > 0.0f) return;
    // Cleared before the lookup, so stick mode ends even when no target is near enough to snap to.
    movedByStick_ = false;
    const int chosen = padsnap::snapTarget(placedX_, placedY_, view.targets);
    if (chosen < 0) return;
    const PointerTarget& t = view.targets[static_cast<size_t>(chosen)];
    if (t.centreX() != placedX_ || t.centreY() != placedY_) jumpTo(t.centreX(), t.centreY(), out);
}

void Gamepad::button(PadButton which, bool down, const PadView& view, std::vector<InputEvent>& out) {
    follow(view);
    switch (which) {
    case PadButton::A:
        // A repeated down while held and an up with nothing held are both ignored, so every Press
        // gets exactly one Release.
        if (down && !buttonHeld_) {
            // A stick let go in the same moment settles first: the press lands where the pointer rests.
            settle(view, out);
            out.push_back({Kind::Press, 1});
            buttonHeld_ = true;
        } else if (!down && buttonHeld_) {
            out.push_back({Kind::Release, 1});
            buttonHeld_ = false;
        }
        return;
    case PadButton::B:
        if (down) {
            if (const PointerTarget* back = firstWithRole(view, Role::Back)) {
                click(*back, out);
            } else if (!escapeHeld_) {
                out.push_back({Kind::KeyDown, KEY_ESCAPE});
                escapeHeld_ = true;
            }
        } else if (escapeHeld_) {
            out.push_back({Kind::KeyUp, KEY_ESCAPE});
            escapeHeld_ = false;
        }
        return;
    default:
        break;
    }
    // The rest act on down only; X and Back fall through to default and do nothing.
    if (!down) return;
    switch (which) {
    case PadButton::Y:
        if (const PointerTarget* hint = firstWithRole(view, Role::Hint)) click(*hint, out);
        break;
    case PadButton::Start:
        if (const PointerTarget* menu = firstWithRole(view, Role::Menu)) click(*menu, out);
        break;
    case PadButton::LeftShoulder: stepInventory(-1, view, out); break;
    case PadButton::RightShoulder: stepInventory(1, view, out); break;
    case PadButton::Up:
    case PadButton::Down:
    case PadButton::Left:
    case PadButton::Right: {
        // Left gives dx -1, dy 0; Up gives dy -1 because screen y grows downward.
        const int dx = which == PadButton::Left ? -1 : which == PadButton::Right ? 1 : 0;
        const int dy = which == PadButton::Up ? -1 : which == PadButton::Down ? 1 : 0;
        // A negative result means nothing lies in that direction, and the pointer stays put.
        const int next = padsnap::stepTarget(placedX_, placedY_, dx, dy, view.targets);
        if (next >= 0) {
            const PointerTarget& t = view.targets[static_cast<size_t>(next)];
            jumpTo(t.centreX(), t.centreY(), out);
            movedByStick_ = false;
        }
        break;
    }
    default:
        break;
    }
}

void Gamepad::stepInventory(int direction, const PadView& view, std::vector<InputEvent>& out) {
    const std::vector<const PointerTarget*> slots = slotsOf(view);
    int current = -1;
    // When slots overlap, the last one containing the pointer wins.
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->contains(placedX_, placedY_)) current = static_cast<int>(i);
    // From the slot under the pointer; from the bar's near end when it is elsewhere.
    const int count = static_cast<int>(slots.size());
    // With 5 slots and the pointer elsewhere, RB takes slot 0 and LB slot 4; on slot 4, RB gives
    // 5, which is out of range and so falls to the arrow.
    const int next = current == -1 ? (direction > 0 ? 0 : count - 1) : current + direction;
    if (next >= 0 && next < count) {
        click(*slots[static_cast<size_t>(next)], out);
        return;
    }
    // Past the objects shown: the arrow shows one more, taken at the next frame.
    const PointerTarget* arrow = firstWithRole(view, direction > 0 ? Role::InventoryOn : Role::InventoryBack);
    if (!arrow) return;
    click(*arrow, out);
    // The newly shown slot only appears in the next frame's view, where frame picks it up.
    takeAfterScroll_ = direction;
}

void Gamepad::takeShownAfterScroll(const PadView& view, std::vector<InputEvent>& out) {
    // Cleared first, so there is only one try even when no slot is shown.
    const int direction = takeAfterScroll_;
    takeAfterScroll_ = 0;
    const std::vector<const PointerTarget*> slots = slotsOf(view);
    if (slots.empty()) return;
    // Scrolling on brings the new object in as the last slot; scrolling back brings it in as the
    // first.
    click(direction > 0 ? *slots.back() : *slots.front(), out);
}

void Gamepad::frame(const PadView& view, std::vector<InputEvent>& out) {
    follow(view);
    // This runs before the stick step, so the click's jump lands first and the stick then moves
    // from there.
    if (takeAfterScroll_ != 0) takeShownAfterScroll(view, out);
    const padmotion::Step step = padmotion::stepFor(stickX_, stickY_, tiltedMs_);
    if (step.dx == 0.0f && step.dy == 0.0f) {
        // Restarts the tilt time that stepFor is given, so the next tilt begins again from zero.
        tiltedMs_ = 0;
        settle(view, out);
        return;
    }
    // Assumes one call per frame: each call adds kFrameMs.
    tiltedMs_ += padmotion::kFrameMs;
    x_ = padmotion::clampToScreen(x_ + step.dx, view.width);
    y_ = padmotion::clampToScreen(y_ + step.dy, view.height);
    // For example, 100.4 rounds to 100 and 100.5 rounds to 101.
    const int x = static_cast<int>(std::lround(x_)), y = static_cast<int>(std::lround(y_));
    movedByStick_ = true;
    if (x == placedX_ && y == placedY_) return;  // a creeping stick adds up fractions
    placedX_ = x;
    placedY_ = y;
    out.push_back({Kind::Move, x, y});
}

void Gamepad::letGo(std::vector<InputEvent>& out) {
    // Only what is held goes up; the placed position is kept, so follow can still tell whether the
    // mouse moves the pointer afterwards.
    if (buttonHeld_) out.push_back({Kind::Release, 1});
    if (escapeHeld_) out.push_back({Kind::KeyUp, KEY_ESCAPE});
    buttonHeld_ = escapeHeld_ = false;
    stickX_ = stickY_ = 0;
    tiltedMs_ = 0;
    movedByStick_ = false;
    takeAfterScroll_ = 0;
}

}  // namespace platform
