#pragma once
// Minigame 6, the sea horse lock below the stone door: four concentric rings,
// each turned by 15 degrees per click once the Sea Horse has been put in. The
// lock opens as soon as all four rings stand at the same angle.

#include <array>

#include "minigames/minigame.h"

class TMiniGameBeach : public TMiniGame {
public:
    static constexpr int numberOfRings = 4;
    static constexpr int seaHorse = 84;  // the inventory object that brings the lock to life
    static constexpr int centreX = 647, centreY = 356;
    static constexpr int step = 15;

    std::array<platform::ImagePtr, numberOfRings> imageRing;  // innermost to outermost
    platform::ImagePtr imageArtefact;                         // the sea horse on the lock
    int isArtefact = 0;
    std::array<int, numberOfRings> ringAngle{};

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    int checkHand() override { return isArtefact; }
    void update(float) override;
    void render() override;

    // The Euclidean distance truncated to an integer.
    static int Distance(int x1, int y1, int x2, int y2);
};
