#pragma once
// A save file on disk: written whole or not at all, read only when it holds a
// playable record, and kept aside under a new name when it does not.

#include <string>

#include "progress/game_logic.h"

// The record as it goes into the file: a game saved inside a hidden-object
// scene or a puzzle resumes in the adventure scene it was entered from.
TGameLogic recordToSave(const TGameLogic& record);

// Through a temporary file, flushed to disk and renamed over the old save: a
// failure at any point leaves the previous save as it was. False on failure, with
// `why` saying what the player can act on ("the disk is full", ...).
bool writeSaveFile(const std::string& path, const TGameLogic& record, std::string* why = nullptr);

// Newer: a later version of the game wrote the file; it is neither read nor
// moved, and nothing may replace it.
enum class SaveFileState { Missing, Read, Damaged, Newer };

// Reads a save file into `record` only when the whole file is a playable
// record; `problem` says why when it is damaged or newer. `record` is untouched otherwise.
SaveFileState readSaveFile(const std::string& path, TGameLogic& record, std::string& problem);

// Renames a damaged save to "<path>.damaged" (or ".damaged2", ".damaged3", ...,
// never over a file kept before) so that a new game never overwrites it;
// returns the new path, "" when it could not be moved.
std::string keepSaveAside(const std::string& path);
