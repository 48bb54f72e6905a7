#pragma once
// What the hint button points at: the first pending step of the walkthrough.
// The interface prints the lines and shows the puff or the destination picture.

#include <array>
#include <string>
#include <vector>

#include "core/gui_types.h"

class TGameLogic;

// What a hint press shows to the player.
enum class HintShows {
    Nothing,         // no hint here (time scenes, puzzles) or every step is done
    Puff,            // smoke puff over the spot in this scene
    Destination,     // the picture of the scene to go to
    HiddenObject,    // flash over an object still to be found in a hidden-object scene
};

struct HintAdvice {
    int step = -1;          // -1: every step is done and the hint shows nothing
    bool atPlace = false;   // the player is in the step's scene: puff at the spot
    int spotX = 0;          // layout position of the spot (subtract screenOffsetX to draw)
    int spotY = 0;
    std::string destinationPicture;  // when not at the place: the target scene's picture
    std::vector<std::string> consoleLines;
    HintShows shows = HintShows::Nothing;
    int destinationScene = -1;  // Destination: the step's scene
    int hiddenEntry = -1;       // HiddenObject: the entry of hiddenObjectList that flashes
};

// The first step whose status is 0, -1 when all are done.
int firstPendingHintStep(const TGameLogic& gameLogic);
// How many steps are done.
int hintStepsDone(const TGameLogic& gameLogic);

// The advice for the scene on screen (gameLogic.currentSceneID). Never marks a step done.
HintAdvice adviseHint(const TGameLogic& gameLogic);

// The hidden-object list's entry the hint flashes: the last one still listed, -1 none.
int hiddenObjectToFlash(const std::array<TGuiObject, 12>& list);

// What a hint press would show in a scene of this type: the walkthrough in
// adventure scenes, the last listed object in hidden-object scenes, nothing elsewhere.
HintAdvice adviseHintInScene(const TGameLogic& gameLogic, int sceneType, const std::array<TGuiObject, 12>& list);

// One line for testers: `step 0 puff 929 489 search "Chisel"`, `step 3 go 0 "Front Gate"`,
// `step 0 go 1 "Car" search "Chisel"`, `step 4 flash 11 "Hammer"`, `step 12 none`, `none`.
std::string describeHint(const TGameLogic& gameLogic, const HintAdvice& advice,
                         const std::array<TGuiObject, 12>& list);
