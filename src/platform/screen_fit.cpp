#include "platform/screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// The layout coordinate of the centre of screen pixel `p` along one axis,
// (p - start + 0.5) * layout / size, taking the lower pixel when the centre lies
// on the border of two; kept inside the layout.
int layoutCoordinate(int p, int start, int size, int layout) {
    if (size <= 0 || layout <= 0 || p < start) return 0;
    const int64_t centreTwice = 2 * (static_cast<int64_t>(p) - start) + 1;
    const int64_t coordinate = (centreTwice * layout - 1) / (2 * static_cast<int64_t>(size));
    return static_cast<int>(std::min<int64_t>(coordinate, layout - 1));
}

// a * b / c rounded to the nearest whole number, for positive values.
int scaledRounded(int a, int b, int c) {
    return static_cast<int>((2 * static_cast<int64_t>(a) * b + c) / (2 * static_cast<int64_t>(c)));
}

}  // namespace

bool ScreenFit::wholeMultiple() const {
    if (layoutW <= 0 || layoutH <= 0 || picture.w % layoutW != 0 || picture.h % layoutH != 0) return false;
    return picture.w / layoutW == picture.h / layoutH && picture.w > 0;
}

ScreenFit fitOnScreen(int layoutW, int layoutH, int screenW, int screenH) {
    ScreenFit fit{layoutW, layoutH, {}};
    if (layoutW <= 0 || layoutH <= 0 || screenW <= 0 || screenH <= 0) return fit;
    int w = screenW, h = screenH;
    // The side that runs out first decides the scale; the other side gets the bars.
    if (static_cast<int64_t>(screenW) * layoutH <= static_cast<int64_t>(screenH) * layoutW)
        h = std::max(1, scaledRounded(screenW, layoutH, layoutW));
    else
        w = std::max(1, scaledRounded(screenH, layoutW, layoutH));
    fit.picture = {(screenW - w) / 2, (screenH - h) / 2, w, h};
    return fit;
}

LayoutPoint layoutPixelAt(const ScreenFit& fit, int screenX, int screenY) {
    return {layoutCoordinate(screenX, fit.picture.x, fit.picture.w, fit.layoutW),
            layoutCoordinate(screenY, fit.picture.y, fit.picture.h, fit.layoutH)};
}

bool widerThanFourThree(int width, int height) {
    return height > 0 && static_cast<int64_t>(width) * 3 > static_cast<int64_t>(height) * 4;
}

DesktopLayout layoutOnDesktop(int desktopW, int desktopH, Layout choice) {
    DesktopLayout layout;
    layout.height = 768;
    layout.width = choice == Layout::Wide ? 1280 : 1024;
    layout.offsetX = (1280 - layout.width) / 2;
    layout.fit = fitOnScreen(layout.width, layout.height, desktopW, desktopH);
    return layout;
}

}  // namespace platform
