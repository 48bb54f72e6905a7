#pragma once
// SDL's window events as the game's input events (platform/input_state.h).

#include <SDL.h>

#include <vector>

#include "platform/input_state.h"

namespace platform::sdl {

// Appends the input events one SDL event stands for (none for most).
void translateEvent(const SDL_Event& event, std::vector<InputEvent>& out);

// The game's number for an SDL mouse button: 1 left, 2 right, 3 middle; 0 other.
int buttonFromSdl(Uint8 button);
// The game's key code for an SDL key: its ASCII code (Enter on the keypad is 13
// too); 0 for keys the game has no code for.
int keyFromSdl(SDL_Keycode key);
// Appends the Latin-1 characters of UTF-8 text; others are dropped.
void appendLatin1(const char* utf8, std::vector<int>& out);

}  // namespace platform::sdl
