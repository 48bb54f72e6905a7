#pragma once
// What the hint button points at: the first pending step of the walkthrough.
// The interface prints the lines and shows the puff or the destination picture.

#include <string>
#include <vector>

class TGameLogic;

struct HintAdvice {
    int step = -1;          // -1: every step is done and the hint shows nothing
    bool atPlace = false;   // the player is in the step's scene: puff at the spot
    int spotX = 0;          // layout position of the spot (subtract screenOffsetX to draw)
    int spotY = 0;
    std::string destinationPicture;  // when not at the place: the target scene's picture
    std::vector<std::string> consoleLines;
};

// The first step whose status is 0, -1 when all are done.
int firstPendingHintStep(const TGameLogic& gameLogic);

// The advice for the scene on screen (gameLogic.currentSceneID). Never marks a step done.
HintAdvice adviseHint(const TGameLogic& gameLogic);
