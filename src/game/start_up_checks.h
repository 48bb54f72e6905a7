#pragma once
// Checks made before the game opens its window, each a start-up error with one
// console line naming what is wrong.

#include <string>

// True when the picture archive at `archivePath` can be read (its directory and
// its members' headers); otherwise prints why the game cannot start.
bool checkArchiveReadable(const std::string& archivePath);
