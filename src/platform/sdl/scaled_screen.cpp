#include "platform/sdl/scaled_screen.h"

#include <cstdio>

#include "platform/screen_fit.h"

namespace platform::sdl {

namespace {

// Not the renderer's output size: while the frame is the target, that is the frame's.
ScreenRect windowPixels(SDL_Window* window) {
    ScreenRect size;
    if (window) SDL_GetWindowSizeInPixels(window, &size.w, &size.h);
    return size;
}

}  // namespace

void ScaledScreen::chooseTarget(SDL_Renderer* renderer, SDL_Window* window, int width, int height) {
    if (!renderer) return;
    const ScreenRect screen = windowPixels(window);
    const bool scaled = screen.w != width || screen.h != height;
    if (scaled && !frame_ && !cannotScale_) {
        frame_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        cannotScale_ = !frame_;
        if (cannotScale_)
            std::fprintf(stderr, "screen: cannot scale the picture to %dx%d (%s); drawn unscaled\n", screen.w,
                         screen.h, SDL_GetError());
        else
            SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);  // its alpha is not the screen's business
    }
    scaling_ = scaled && frame_;
    SDL_Texture* target = scaling_ ? frame_ : nullptr;
    if (SDL_GetRenderTarget(renderer) != target) SDL_SetRenderTarget(renderer, target);
}

// A whole multiple (1280x768 on 2560x1536, or 1:1 in a bar-framed 1280x800) is
// copied pixel for pixel into squares, sharp. Any other scale is smoothed: without
// it, 1.4 (1080 lines) would draw every second or third column twice, and words
// and thin lines would come out uneven and shimmer as they move.
void ScaledScreen::showOnScreen(SDL_Renderer* renderer, SDL_Window* window, int width, int height) {
    if (!scaling_) return;
    const ScreenRect screen = windowPixels(window);
    const ScreenFit fit = fitOnScreen(width, height, screen.w, screen.h);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureScaleMode(frame_, fit.wholeMultiple() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_Rect onScreen{fit.picture.x, fit.picture.y, fit.picture.w, fit.picture.h};
    SDL_RenderCopy(renderer, frame_, nullptr, &onScreen);
}

void ScaledScreen::drawOnFrame(SDL_Renderer* renderer) {
    if (scaling_) SDL_SetRenderTarget(renderer, frame_);
}

void ScaledScreen::mapPointer(SDL_Window* window, int width, int height, std::vector<InputEvent>& events) const {
    if (!window || cannotScale_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // At the game's size positions pass as they are (beyond the window too,
    // while a drag holds the pointer).
    if (w == width && h == height) return;
    const ScreenFit fit = fitOnScreen(width, height, w, h);
    for (InputEvent& e : events) {
        if (e.kind != InputEvent::Kind::Move) continue;
        const LayoutPoint p = layoutPixelAt(fit, e.a, e.b);
        e.a = p.x;
        e.b = p.y;
    }
}

void ScaledScreen::forget() {
    frame_ = nullptr;
    scaling_ = cannotScale_ = false;
}

}  // namespace platform::sdl
