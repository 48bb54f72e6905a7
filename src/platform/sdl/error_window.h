#pragma once
// The message window for a player who started the game from a desktop and sees
// no console. SIGTERM or SIGINT (noted by platform/signals.h) closes it: a
// logout or Ctrl+C does not wait for its OK button.

#include <string>

namespace platform {

// Shows the window and waits until it is closed. False when no window could be
// shown (no display), or when a quit signal came before or while it was up.
bool showErrorWindow(const std::string& title, const std::string& text);

}  // namespace platform
