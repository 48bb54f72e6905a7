#pragma once
// Where the game finds its data pack (graphics.zip, levels/, sounds/): the game
// reads it relative to the working folder.

#include <string>

// Makes the chosen folder the working folder: the one given on the command line,
// else $HOLLOWMERE_DATA, else the working folder when it holds the pack, else the
// pack installed with the program. False, with one console line, when a folder
// named there cannot be entered.
bool enterDataFolder(const std::string& fromCommandLine);

// <the program's folder>/../share/hollowmere; empty when unknown.
std::string installedDataFolder();

// True when the working folder holds the picture archive; otherwise prints one
// line naming the folder it looked in.
bool checkDataFolder();
