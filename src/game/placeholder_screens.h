#pragma once
// The puzzles are built later: until then entering one shows a plain screen
// that names it; a press on its back area leaves it for the scene it was entered
// from, and the full skip crystal completes it.

namespace placeholder {
void updateMinigame();
void drawMinigame();
}  // namespace placeholder
