#pragma once
// The fixed walkthrough behind the hint button, as data.

#include <array>

struct HintStepRow {
    int step;
    const char* sceneLocationName;
    int objectId;  // -1: an action at the place
    int sceneLocationId;
    int screenPosX;
    int screenPosY;
};

extern const std::array<HintStepRow, 172> hintWalkthrough;

// Taking an inventory object into the bar completes the step that asks for it.
struct HintObjectStep {
    int objectId;
    int step;
};

extern const std::array<HintObjectStep, 60> hintStepOfTakenObject;
