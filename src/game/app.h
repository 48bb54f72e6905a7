#pragma once
// Start-up and the frame loop.

// True when the working folder holds the picture archive; otherwise prints one
// line naming the folder it looked in.
bool checkDataFolder();
// The start-up sequence: title, random seed, the shared objects, settings, the
// game object, the screen and the menu. False (with one console line saying why)
// when the screen cannot be opened.
bool startGame();
// One frame: clock, clear, focus check, update, draw, present.
void runFrame();
// Runs frames until the player quits; returns the process exit status.
int runGameLoop();

// Opens the screen by the full-screen rule and sets screenOffsetX and windowHandle.
bool openScreen();
