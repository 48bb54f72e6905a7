#pragma once
// The puzzles are built later: until then entering one shows a plain screen
// that names it, and a click leaves it back to the scene it was entered from.

namespace placeholder {
void updateMinigame();
void drawMinigame();
}  // namespace placeholder
