#pragma once
// Minigame 0, the lock of the front door: six legs that stand up or down. A
// click flips a leg and two linked legs; the lock opens with all six up.

#include <array>

#include "minigames/minigame.h"

class TPicior {
public:
    int PosXUp = 0, PosYUp = 0;      // where the up picture is drawn
    int PosXDown = 0, PosYDown = 0;  // where the down picture is drawn
    int rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;  // the click rectangle
    int position = 1;                // 1 up, -1 down
};

class TMiniGameFrontDoor : public TMiniGame {
public:
    static constexpr int numberOfLegs = 6;
    static constexpr int numberOfAnimationFrames = 8;

    std::array<platform::ImagePtr, numberOfLegs> imageLegUp;
    std::array<platform::ImagePtr, numberOfLegs> imageLegDown;
    std::array<platform::ImagePtr, numberOfAnimationFrames> imageAnim;
    std::array<TPicior, numberOfLegs> leg;
    int isPlayAnimation = 0;
    int CurrentFrame = 0, NumberOfFrames = 0;
    float FrameTime = 0, TotalTimeElapsed = 0;

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    void update(float time) override;
    void render() override;
    // Flips the two legs linked to `index`.
    void checkLeg(int index);
};
