#pragma once
// The game's picture on a screen of another size (a desktop-sized full screen,
// a mode that could not be set, a window manager's choice): the frame is drawn
// into a texture of the game's size, exactly as in a window, and copied onto the
// cleared screen in one scaled copy between black bars (platform/screen_fit.h).
// Pointer positions come back through the same arithmetic.

#include <SDL.h>

#include <vector>

#include "platform/input_state.h"

namespace platform::sdl {

class ScaledScreen {
public:
    // Before the draws of a frame: into the texture when the window's pixels
    // are not width x height, else straight onto the screen.
    void chooseTarget(SDL_Renderer* renderer, SDL_Window* window, int width, int height);
    bool scaling() const { return scaling_; }
    // Puts the frame drawn so far on the screen, for a present or a screenshot;
    // the draws that follow go to the frame again after drawOnFrame().
    void showOnScreen(SDL_Renderer* renderer, SDL_Window* window, int width, int height);
    void drawOnFrame(SDL_Renderer* renderer);
    // Window positions to the game's, when the window is not the game's size.
    void mapPointer(SDL_Window* window, int width, int height, std::vector<InputEvent>& events) const;
    // The renderer went, and the texture with it.
    void forget();

private:
    SDL_Texture* frame_ = nullptr;
    bool scaling_ = false;
    bool cannotScale_ = false;  // the renderer could not make frame_: drawn unscaled
};

}  // namespace platform::sdl
