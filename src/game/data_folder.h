#pragma once
// Where the game finds its data pack (graphics.zip, levels/, sounds/): the game
// reads it relative to the working folder.

#include <string>

// Makes the chosen folder the working folder: the one given on the command line,
// else $HOLLOWMERE_DATA, else the working folder as it is. False, with one
// console line, when a folder named there does not exist.
bool enterDataFolder(const std::string& fromCommandLine);

// True when the working folder holds the picture archive; otherwise prints one
// line naming the folder it looked in.
bool checkDataFolder();
