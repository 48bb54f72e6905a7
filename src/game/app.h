#pragma once
// Start-up and the frame loop.

// The start-up sequence: title, random seed, the shared objects, settings, the
// game object, the screen and the menu. False (with one console line saying why)
// when the screen cannot be opened.
bool startGame();
// One frame: clock, clear, focus check, update, draw, present.
void runFrame();
// Runs frames until the player quits; returns the process exit status.
int runGameLoop();

#include <functional>

struct CommandLine;
// The whole run as the command line asks: recording or replay, start-up, the
// frames, the state report. `beforeFrame`, when given, runs before every frame
// and ends the run by returning false. Returns the process exit status.
int runGame(const CommandLine& options, const std::function<bool()>& beforeFrame = {});
