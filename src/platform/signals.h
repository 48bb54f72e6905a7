#pragma once
// SIGTERM and SIGINT (a desktop logout, a kill, Ctrl+C): the handlers only note
// the request; the frame loop sees it at the next frame and leaves cleanly.

namespace platform {

// Installs the handlers; main does so first thing, before anything is written.
// SDL is told to install none of its own, which would only turn the signal into
// a window close request (a question in a scene, nothing in the intro).
void installQuitSignals();

// The signal that asked the game to leave, 0 when none has arrived.
int quitSignal();

// Forgets a received signal (tests).
void clearQuitSignal();

}  // namespace platform
