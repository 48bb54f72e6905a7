#pragma once
// The passes of the hidden-object scenes: each completed pass hands out one
// inventory object and completes one hint step.

#include <vector>

struct HiddenObjectPass {
    int reward;    // inventory object handed out
    int hintStep;  // the walkthrough step asking for that object
};

struct HiddenObjectScene {
    int scene;
    std::vector<HiddenObjectPass> passes;  // pass 0, 1, ...
    // Finishing the scene once more after its last pass closes it again.
    bool closesWhenPassesUsedUp;
};

const std::vector<HiddenObjectScene>& hiddenObjectScenes();

// The row of a hidden-object scene, nullptr for any other scene.
const HiddenObjectScene* findHiddenObjectScene(int scene);
