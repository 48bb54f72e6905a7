#pragma once
// Opening the screen by the full-screen rule: start-up uses it, and so does the
// options screen when the player switches between window and full screen.

// Opens the screen (full screen as fullscreenForThisRun, else the settings, say) and sets screenOffsetX, windowHandle and focusPaused.
bool openScreen();
