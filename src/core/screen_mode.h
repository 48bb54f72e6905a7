#pragma once
// Opening the screen by the full-screen rule: start-up uses it, and so does the
// options screen when the player switches between window and full screen.

// Opens the screen (full screen as fullscreenForThisRun, else the settings, say) and sets screenOffsetX, windowHandle and focusPaused.
// Full screen on a desktop wider than 4:3 draws the wide layout scaled to the
// desktop, or the narrow one when the player keeps it (layoutForThisRun, else
// the settings); on other desktops it takes the 1280x768 mode when offered and
// else 1024x768.
bool openScreen();
