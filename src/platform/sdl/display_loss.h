#pragma once
// A lost display (the X server gone, a remote session cut). Xlib's own answer
// is exit(), whose clean-up tears the window down over the dead connection and
// never returns. Instead the game keeps what it must, says why it leaves, and
// leaves at once without touching the window again.

namespace platform {

// Installs the handler for every X display connection of the process;
// `keepGame` (may be null) runs before leaving and must not draw.
void watchDisplayLoss(void (*keepGame)());

}  // namespace platform
