#pragma once
// Full screen on a desktop of any size: which layout the game draws there, where
// that picture lands on the screen, and which layout pixel the pointer is over.
// Plain arithmetic, so that every desktop size can be tried without one.

namespace platform {

// The whole 1280 x 768 layout, or the narrow 1024 x 768 screen that shows its
// middle columns.
enum class Layout { Wide, Narrow };

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct LayoutPoint {
    int x = 0, y = 0;
    bool operator==(const LayoutPoint&) const = default;
};

// A picture of layoutW x layoutH shown on a screen of screenW x screenH: as large
// as the screen holds with its aspect kept, centred, black bars on the rest.
struct ScreenFit {
    int layoutW = 0, layoutH = 0;
    ScreenRect picture;  // in screen pixels

    // Each layout pixel becomes a whole square of screen pixels (1:1 included),
    // so copying them without smoothing is exact.
    bool wholeMultiple() const;
};

ScreenFit fitOnScreen(int layoutW, int layoutH, int screenW, int screenH);

// The layout pixel shown at a screen pixel: the one whose area holds the screen
// pixel's centre, as the scaled copy samples it (the upper or left one when the
// centre lies on their border). A pixel in a bar gives the nearest pixel of the
// layout's edge, as if the screen ended there.
LayoutPoint layoutPixelAt(const ScreenFit& fit, int screenX, int screenY);

// Wider than 4:3 (16:10, 16:9, 21:9, ...), where the wide layout fits better.
bool widerThanFourThree(int width, int height);

// What full screen draws on a desktop wider than 4:3: the wide layout, or the
// narrow one when the player keeps it; either is scaled to the whole desktop.
struct DesktopLayout {
    int width = 0, height = 0;
    int offsetX = 0;  // how far the screen's left edge lies right of the layout's
    ScreenFit fit;
};

DesktopLayout layoutOnDesktop(int desktopW, int desktopH, Layout choice);

}  // namespace platform
