// The gamepad's pointer and buttons as the mouse and keys they stand for: the
// stick's dead zone, acceleration and the screen's edges, where a let-go pointer
// settles, the D-pad's steps, and what each button presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gamepad.h"
#include "platform/pad_motion.h"
#include "platform/pad_snap.h"

namespace {

using platform::Gamepad;
using platform::InputEvent;
using platform::PadButton;
using platform::PadView;
using platform::PointerTarget;
using Kind = InputEvent::Kind;
using Role = PointerTarget::Role;

// Turns events into text such as "move 20 20; press 1; " for {Move,20,20},{Press,1}; `names` is
// indexed by the kind's integer value, so its order must follow the Kind enumeration, and only
// Move prints its second value.
std::string describe(const std::vector<InputEvent>& events) {
    static const char* names[] = {"move", "press", "release", "keydown", "keyup", "char", "close", "focus"};
    std::string text;
    for (const InputEvent& e : events) {
        text += std::string(names[static_cast<int>(e.kind)]) + " " + std::to_string(e.a);
        if (e.kind == Kind::Move) text += " " + std::to_string(e.b);
        text += "; ";
    }
    return text;
}

// ---- the stick

struct MotionCase {
    const char* what;
    float x, y;
    int heldMs;
    // The expected change in pointer position over one 16 ms frame.
    float dx, dy;  // one frame's move
};

// Worked through the ramp: at 300 ms of 600 the step is 5.76 + (19.2 - 5.76) / 2 = 12.48; 1.44 is
// a quarter of 5.76; the diagonal's 4.073 is 5.76 × 0.70711 on each axis, so its length stays
// 5.76, and a corner push of (1, -1) gives the same.
TEST(PadMotion, DeadZoneTiltAndAcceleration) {
    // 16 ms frames: 360 px/s is 5.76 px a frame, 1200 px/s 19.2.
    const MotionCase cases[] = {
        {"a stick at rest", 0, 0, 0, 0, 0},
        {"a stick inside its dead zone", 0.2f, 0.1f, 0, 0, 0},
        {"full tilt right, just pushed", 1, 0, 0, 5.76f, 0},
        {"full tilt left, held through the ramp", -1, 0, 600, -19.2f, 0},
        {"held past the ramp is no faster", 0, 1, 5000, 0, 19.2f},
        {"half way through the ramp", 1, 0, 300, 12.48f, 0},
        {"half the tilt past the dead zone creeps at a quarter", 0.62f, 0, 0, 1.44f, 0},
        {"a diagonal moves as far as a straight push", 0.70711f, 0.70711f, 0, 4.073f, 4.073f},
        {"pushed into a corner beyond the circle", 1, -1, 0, 4.073f, -4.073f},
    };
    // The 0.01 tolerance absorbs float rounding in the speed and ramp arithmetic.
    for (const MotionCase& c : cases) {
        const auto step = platform::padmotion::stepFor(c.x, c.y, c.heldMs);
        EXPECT_NEAR(step.dx, c.dx, 0.01f) << c.what;
        EXPECT_NEAR(step.dy, c.dy, 0.01f) << c.what;
    }
}

// A pad on a 1280x768 screen whose moves reach the pointer, as the input state
// takes them.
class Pad {
public:
    // Defaults to the middle of the 1280x768 screen with nothing to point at.
    explicit Pad(int x = 640, int y = 384, std::vector<PointerTarget> targets = {})
        : x_(x), y_(y), targets_(std::move(targets)) {}

    std::string frame() { return run([&](std::vector<InputEvent>& out) { pad.frame(view(), out); }); }
    std::string frames(int count) {
        std::string all;
        for (int i = 0; i < count; ++i) all += frame();
        return all;
    }
    // Runs the button through the same view and event handling as a frame, so a button may move
    // the pointer as well as press.
    std::string button(PadButton which, bool down) {
        return run([&](std::vector<InputEvent>& out) { pad.button(which, down, view(), out); });
    }
    // Down and up again.
    std::string tap(PadButton which) {
        std::string events = button(which, true);
        return events + button(which, false);
    }
    // Only stores the tilt; it takes effect on the next frame or button.
    void stick(float x, float y) { pad.setStick(x, y); }
    // The mouse moved the pointer.
    void mouseTo(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void setTargets(std::vector<PointerTarget> targets) { targets_ = std::move(targets); }
    int x() const { return x_; }
    int y() const { return y_; }

    Gamepad pad;

private:
    // Built fresh on each call, so every pad call sees the latest position and targets.
    PadView view() const { return {x_, y_, 1280, 768, targets_}; }
    template <typename F>
    std::string run(F act) {
        std::vector<InputEvent> out;
        act(out);
        for (const InputEvent& e : out)
            if (e.kind == Kind::Move) {
                x_ = e.a;
                y_ = e.b;
            }
        return describe(out);
    }

    int x_, y_;
    std::vector<PointerTarget> targets_;
};

// After 30 frames each pointer must be clamped to 0..1279 by 0..767; in the last case x is pinned
// at 0 while the stick's downward part keeps moving y.
TEST(PadMotion, ThePointerStaysOnTheScreen) {
    constexpr int anyBelow = -1;  // pushed along the edge: it goes on sliding down
    struct Case {
        const char* what;
        int x, y;
        float sx, sy;
        int wantX, wantY;
    };
    const Case cases[] = {
        {"the right edge", 1275, 400, 1, 0, 1279, 400},
        {"the top left corner", 3, 2, -1, -1, 0, 0},
        {"the bottom edge", 640, 765, 0, 1, 640, 767},
        {"the left edge, pushed along it", 0, 300, -1, 0.3f, 0, anyBelow},
    };
    for (const Case& c : cases) {
        Pad pad(c.x, c.y);
        pad.stick(c.sx, c.sy);
        pad.frames(30);
        EXPECT_EQ(pad.x(), c.wantX) << c.what;
        if (c.wantY == anyBelow) {
            EXPECT_GT(pad.y(), c.y) << c.what;
        } else {
            EXPECT_EQ(pad.y(), c.wantY) << c.what;
        }
    }
}

// At 0.4 tilt one frame moves less than a pixel, so getting past 110 in 60 frames requires the
// remainder of each frame to carry into the next.
TEST(PadMotion, ACreepingStickAddsUpFractionsAndTheMouseTakesOver) {
    Pad pad(100, 100);
    pad.stick(0.4f, 0);  // well under a pixel a frame
    pad.frames(60);
    EXPECT_GT(pad.x(), 110);
    EXPECT_EQ(pad.y(), 100);
    // The mouse moved the pointer: the stick goes on from there.
    pad.stick(0, 0);
    pad.frame();
    pad.mouseTo(900, 500);
    pad.stick(1, 0);
    pad.frame();
    // 906 is 900 plus one just-pushed step of 5.76, rounded: the stick carries on from the mouse's
    // position, not its own earlier one.
    EXPECT_EQ(pad.x(), 906);
    EXPECT_EQ(pad.y(), 500);
}

// ---- where a let-go pointer settles

const std::vector<PointerTarget> snapTargets = {
    {450, 545, 610, 39},  // 0: a way out along the bottom
    {700, 550, 20, 20},   // 1: something lying on it
    {100, 100, 50, 50},   // 2: a button (pixels 100..149)
    {200, 300, 20, 20},   // 3: two small things, 40 pixels apart (200..219)
    {259, 300, 20, 20},   // 4: (259..278)
};

// The button spans x 100..149, so x 189 at y 120 is 40 past its edge and 190 is 41; diagonally,
// 177 is 28 past on both axes (about 39.6 away) and 179 is 30 (about 42.4): a distance of up to 40
// from the rectangle snaps. Between 3 and 4, x 240 is 21 from 219 and 19 from 259, while 239 is 20
// from each.
TEST(PadSnap, ChoosesWhatIsUnderOrNear) {
    struct Case {
        const char* what;
        int x, y;
        int want;
    };
    // The point 705,560 lies inside both target 0 and target 1, and 1 is expected, so list order
    // alone does not decide a point inside two targets.
    const Case cases[] = {
        {"on the thing lying on the way", 705, 560, 1},
        {"on the way away from the thing", 500, 560, 0},
        {"near the button", 179, 120, 2},
        {"at the snap radius", 189, 120, 2},
        {"just past it", 190, 120, -1},
        {"near a corner, diagonally within", 177, 177, 2},
        {"near a corner, diagonally beyond", 179, 179, -1},
        {"between two, nearer the second", 240, 310, 4},
        {"between two, as near both: the first listed", 239, 310, 3},
        {"far from everything", 640, 20, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::padsnap::snapTarget(c.x, c.y, snapTargets), c.want) << c.what;
    // An empty list gives -1 rather than any index.
    EXPECT_EQ(platform::padsnap::snapTarget(705, 560, {}), -1) << "nothing listed";
}

// Key middles are at x 100, 150 and 200; from 200 going right the row is used up, so the far key
// at (400, 130) is next, and from (175, 130) keys 1 and 4 are equally near.
TEST(PadSnap, TheDPadStepsToTheNextThingInItsDirection) {
    // Two rows of three keys 50 apart, and one more off to the right.
    const std::vector<PointerTarget> keys = {
        {80, 80, 40, 40},   {130, 80, 40, 40},  {180, 80, 40, 40},   // 0 1 2, middles y 100
        {80, 140, 40, 40},  {130, 140, 40, 40}, {180, 140, 40, 40},  // 3 4 5, middles y 160
        {380, 110, 40, 40},                                          // 6, middle (400, 130)
    };
    struct Case {
        const char* what;
        int x, y, dx, dy;
        int want;
    };
    const Case cases[] = {
        {"along the row", 100, 100, 1, 0, 1},
        {"back along the row", 150, 160, -1, 0, 3},
        {"down a row", 100, 100, 0, 1, 3},
        {"nothing above", 100, 100, 0, -1, -1},
        {"past the row's end to the far one", 200, 100, 1, 0, 6},
        {"nothing past the far one", 400, 130, 1, 0, -1},
        {"from between the rows: as near both, the first listed", 175, 130, -1, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::padsnap::stepTarget(c.x, c.y, c.dx, c.dy, keys), c.want) << c.what;
}

// The pointer is driven down at x 690, 10 pixels left of the 700..719 target, until y reaches its
// band; letting go then emits one move to the target's middle, 710,560.
TEST(PadPointer, LettingGoOfTheStickSettlesOnTheNearestThing) {
    Pad pad(690, 300, {{700, 550, 20, 20}});
    pad.stick(0, 1);
    // The 100-frame cap stops the loop if the pointer never gets there; the asserts below then
    // fail.
    for (int i = 0; i < 100 && pad.y() < 540; ++i) pad.frame();
    ASSERT_GE(pad.y(), 540);
    ASSERT_LT(pad.y(), 570);
    EXPECT_EQ(pad.x(), 690);
    pad.stick(0, 0);
    EXPECT_EQ(pad.frame(), "move 710 560; ");
    EXPECT_EQ(pad.frame(), "") << "it settles once";

    // Let go far from everything: the pointer stays.
    Pad far(100, 100, {{700, 550, 20, 20}});
    far.stick(1, 0);
    far.frames(5);
    const int x = far.x();
    far.stick(0, 0);
    EXPECT_EQ(far.frame(), "");
    EXPECT_EQ(far.x(), x);
}

// The stick is let go and A pressed before any frame runs, so the button handler must do the
// settling itself, moving to 710,560 before the press.
TEST(PadPointer, APressTheMomentTheStickIsLetGoLandsWhereThePointerSettles) {
    Pad pad(600, 560, {{700, 550, 20, 20}});
    pad.stick(1, 0);
    pad.frames(10);
    pad.stick(0, 0);  // let go and pressed within one pump, before the frame's move
    EXPECT_EQ(pad.button(PadButton::A, true), "move 710 560; press 1; ");
    EXPECT_EQ(pad.button(PadButton::A, false), "release 1; ");
}

// Role targets are pressed at their middles with halves rounded down: the hint at 1037 + 84/2, 644
// + 80/2 = 1079,684 and the menu at 147 + 127/2 = 210, 733 + 30/2 = 748.
TEST(PadButtons, EachPressesWhatItStandsFor) {
    const PointerTarget back{10, 10, 20, 20, Role::Back};
    const PointerTarget hint{1037, 644, 84, 80, Role::Hint};
    const PointerTarget menu{147, 733, 127, 30, Role::Menu};
    const PointerTarget thing{400, 400, 40, 40};
    struct Case {
        const char* what;
        PadButton button;
        std::vector<PointerTarget> targets;
        const char* events;  // of the button going down and up again
    };
    const Case cases[] = {
        {"A is the left button where the pointer is", PadButton::A, {thing}, "press 1; release 1; "},
        {"B takes the way back", PadButton::B, {thing, back}, "move 20 20; press 1; release 1; "},
        {"B without a way back is Escape", PadButton::B, {thing}, "keydown 27; keyup 27; "},
        {"Y presses the hint crystal", PadButton::Y, {thing, hint}, "move 1079 684; press 1; release 1; "},
        {"Y without the crystal does nothing", PadButton::Y, {thing}, ""},
        {"Start presses the menu button", PadButton::Start, {menu, thing}, "move 210 748; press 1; release 1; "},
        {"Start without one does nothing", PadButton::Start, {thing}, ""},
        {"X is left alone", PadButton::X, {thing, back, hint, menu}, ""},
        {"Back is left alone", PadButton::Back, {thing, back, hint, menu}, ""},
    };
    for (const Case& c : cases) {
        // The pointer at 640,300 lies over none of the targets, so A presses where it is without a
        // move.
        Pad pad(640, 300, c.targets);
        EXPECT_EQ(pad.tap(c.button), c.events) << c.what;
    }
}

// With no way back listed, B held Escape; letting go releases the left button and lifts key 27,
// and a second call finds nothing held.
TEST(PadButtons, ThePadGoingAwayLetsGoOfWhatItHeld) {
    Pad pad(640, 300);
    pad.button(PadButton::A, true);
    pad.button(PadButton::B, true);
    std::vector<InputEvent> out;
    pad.pad.letGo(out);
    EXPECT_EQ(describe(out), "release 1; keyup 27; ");
    out.clear();
    pad.pad.letGo(out);
    EXPECT_EQ(describe(out), "") << "nothing is held any more";
}

// ---- the inventory bar

// Three objects in slots of 73 pixels, and the arrows when they would show more.
std::vector<PointerTarget> bar(bool earlier, bool later) {
    // Slot middles are 373+36=409, 469+36=505 and 562+36=598, all at y 720; the arrows' middles
    // are 323,719 and 962,719, and the thing at 200,200 stands for the scene.
    std::vector<PointerTarget> targets = {{373, 684, 73, 73, Role::InventorySlot},
                                          {469, 684, 73, 73, Role::InventorySlot},
                                          {562, 684, 73, 73, Role::InventorySlot},
                                          {200, 200, 40, 40}};
    if (earlier) targets.push_back({293, 680, 60, 78, Role::InventoryBack});
    if (later) targets.push_back({932, 680, 60, 78, Role::InventoryOn});
    return targets;
}

// A pointer outside the slots counts as the scene: RB takes the first slot and LB the last; at
// either end RB or LB presses the arrow when it is shown and otherwise emits nothing.
TEST(PadInventory, TheShouldersTakeTheNextOrPreviousObject) {
    struct Case {
        const char* what;
        int x, y;
        PadButton button;
        bool earlier, later;
        const char* events;
    };
    const Case cases[] = {
        {"RB from the scene takes the first object", 220, 220, PadButton::RightShoulder, false, false,
         "move 409 720; press 1; release 1; "},
        {"LB from the scene takes the last", 220, 220, PadButton::LeftShoulder, false, false,
         "move 598 720; press 1; release 1; "},
        {"RB on the first takes the second", 409, 720, PadButton::RightShoulder, false, false,
         "move 505 720; press 1; release 1; "},
        {"LB on the second takes the first", 505, 720, PadButton::LeftShoulder, false, false,
         "move 409 720; press 1; release 1; "},
        {"RB on the last with nothing more stays", 598, 720, PadButton::RightShoulder, false, false, ""},
        {"LB on the first with nothing before stays", 409, 720, PadButton::LeftShoulder, false, false, ""},
        {"RB on the last with more presses the arrow", 598, 720, PadButton::RightShoulder, false, true,
         "move 962 719; press 1; release 1; "},
        {"LB on the first with more before presses its arrow", 409, 720, PadButton::LeftShoulder, true, false,
         "move 323 719; press 1; release 1; "},
    };
    for (const Case& c : cases) {
        Pad pad(c.x, c.y, bar(c.earlier, c.later));
        EXPECT_EQ(pad.tap(c.button), c.events) << c.what;
    }
}

// Pressing the arrow leaves a pending take: on the next frame, with the bar redrawn, the pad
// presses the slot at the end it moved towards, and only once.
TEST(PadInventory, AfterTheArrowTheObjectItShowedIsTakenNextFrame) {
    Pad pad(598, 720, bar(false, true));
    pad.tap(PadButton::RightShoulder);
    // The game has moved the bar on by one: the new object is in the last slot shown.
    pad.setTargets(bar(true, false));
    EXPECT_EQ(pad.frame(), "move 598 720; press 1; release 1; ");
    EXPECT_EQ(pad.frame(), "") << "taken once";

    Pad back(409, 720, bar(true, false));
    back.tap(PadButton::LeftShoulder);
    back.setTargets(bar(false, true));
    EXPECT_EQ(back.frame(), "move 409 720; press 1; release 1; ");
}

}  // namespace
