#pragma once
// Minigame 2, the ring lock of the front gate: three concentric rings, the
// middle one missing until the Metal Ring is put in. A click on a ring turns it
// by its step; the gate opens when all three stand at home.

#include <array>

#include "minigames/minigame.h"

class TMiniGameGate : public TMiniGame {
public:
    static constexpr int numberOfRings = 3;
    static constexpr int metalRing = 8;  // the inventory object that is the middle ring
    static constexpr int centreX = 640, centreY = 329;

    std::array<platform::ImagePtr, numberOfRings> imageRing;
    platform::SoundPtr soundRotate;
    int isRing = 0;
    std::array<int, numberOfRings> ringAngle{};

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    int checkHand() override { return isRing; }
    void update(float) override {}
    void render() override;

    // The Euclidean distance truncated to an integer.
    static int Distance(int x1, int y1, int x2, int y2);
};
