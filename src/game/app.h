#pragma once
// Start-up and the frame loop.

#include <functional>

// The start-up sequence: title, random seed, the shared objects, settings, the
// game object, the screen and the menu. False (with one console line saying why)
// when the screen cannot be opened.
bool startGame();
// One frame: clock, clear, focus check, update, draw, present. `beforePresent`,
// when given, runs between drawing and presenting, while the frame can be read.
void runFrame(const std::function<void()>& beforePresent = {});
// Runs frames until the player quits; returns the process exit status.
int runGameLoop();

struct CommandLine;
// The whole run as the command line asks: recording or replay, start-up, the
// frames, the state report. `beforeFrame`, when given, runs before every frame
// and ends the run by returning false; `beforePresent` is runFrame's. Returns the
// process exit status: 1 when the game could not start or the state report could
// not be written.
int runGame(const CommandLine& options, const std::function<bool()>& beforeFrame = {},
            const std::function<void()>& beforePresent = {});
