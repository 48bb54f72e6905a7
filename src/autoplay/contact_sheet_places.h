#pragma once
// What the contact sheet shows: every scene, then every puzzle, with a name a
// reviewer knows them by and the scene a player enters each from.

#include <string>
#include <vector>

struct ContactSheetPlace {
    enum class Kind { Scene, Puzzle };
    Kind kind = Kind::Scene;
    int number = 0;
    int sceneType = 0;     // scenes: 0 adventure, 2 hidden objects, 3 time
    int enteredFrom = -1;  // a scene whose way (or puzzle entrance) leads here, -1 none
    std::string name;      // scenes: as the scene file's description names it; puzzles: their scene's
    std::string fileStem;  // "scene-00-front-gate", "puzzle-02"
};

// Reads the scene files under levels/ of the data folder (the working folder).
// False with `error` naming a scene file that cannot be read.
bool listContactSheetPlaces(std::vector<ContactSheetPlace>& places, std::string& error);
