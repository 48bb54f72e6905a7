// Completing one pass of a hidden-object scene.

#include "progress/scene_completion.h"

#include "progress/game_logic.h"
#include "progress/table_access.h"

const std::vector<HiddenObjectScene>& hiddenObjectScenes() {
    // scene, {reward object, hint step} per pass, closes again when used up
    static const std::vector<HiddenObjectScene> table = {
        {2, {{0, 0}, {35, 86}}, false},                        // Chisel, Crowbar
        {5, {{2, 4}, {25, 61}, {89, 156}}, true},              // Hammer, Gardensheed Trophy, Piston
        {21, {{10, 23}, {11, 26}, {40, 99}}, false},           // Axe, Knife, Funnel
        {29, {{23, 68}, {41, 102}, {85, 162}}, false},         // Vinyl Disk, Hose, Electric Lamp
        {31, {{20, 64}, {39, 97}, {88, 164}}, false},          // Boat Trophy, Jerrycan, Torch
        {32, {{21, 63}, {37, 90}, {42, 98}}, false},           // Greenhouse Trophy, Faucet, Wire
        {44, {{60, 112}, {77, 142}}, false},                   // Trowel, Baton
        {45, {{56, 105}, {80, 143}}, false},                   // Fishing Rod, Magnet
        {65, {{49, 36}, {50, 94}, {51, 100}, {86, 163}}, false},  // Lever, Handkerchief, Tiny Key, Electric Lamp
        {72, {{68, 122}, {76, 141}}, false},                   // Scissors, Fuse
        {75, {{83, 148}}, false},                              // Runes
        {78, {{87, 154}}, true},                               // Metallic Wheel
    };
    return table;
}

const HiddenObjectScene* findHiddenObjectScene(int scene) {
    for (const HiddenObjectScene& row : hiddenObjectScenes())
        if (row.scene == scene) return &row;
    return nullptr;
}

void TGameLogic::finishScene(int sceneId) {
    returnObjectId = -1;
    const HiddenObjectScene* row = findHiddenObjectScene(sceneId);
    TLogicScene* scene = rowAt(logicScene, numberOfLogicScenes, sceneId);
    if (!row || !scene) return;

    const int pass = scene->sceneVisited;
    if (pass >= 0 && pass < static_cast<int>(row->passes.size())) {
        returnObjectId = row->passes[pass].reward;
        scene->sceneOpen = 0;
        scene->sceneVisited = pass + 1;
        markHintDone(row->passes[pass].hintStep);
    } else if (row->closesWhenPassesUsedUp) {
        scene->sceneOpen = 0;
    }
}
