#pragma once
// Saving on arrival in an adventure scene, so that a crash, a power cut or a kill
// loses at most the scene being played. The record is copied on the main thread
// a few frames after the switch (the covered frame stays short) and written by a
// worker through the same whole-or-nothing writer as every other save.

#include <string>

// Starts writing the current game for the current profile; a write still running
// is waited for first, so saves reach the disk in the order they were made.
void saveOnArrival();

// Once a background write has ended: false when it failed, with `why` saying what
// the player can act on (also said on the console). True while none has failed
// (running ones included).
bool takeBackgroundSaveResult(std::string& why);

// Waits for a background write still running (before any other save, or before
// the main menu reads or deletes save files). A failure is then only said on the
// console: the save that follows, or the player's leaving, has made it moot.
void finishBackgroundSave();
