#pragma once
// Minigame 8, the towers on the chapel altar: four rings on three pegs, moved
// one at a time and never onto a smaller ring. Solved when the whole stack
// stands on the third peg, largest at the bottom.

#include <array>

#include "minigames/minigame.h"

// One peg: the ring at each height, 0 the bottom, -1 empty.
struct TTower {
    std::array<int, 4> slot{};
    void createTower() { slot.fill(-1); }
};

class TMiniGameTowers : public TMiniGame {
public:
    static constexpr int numberOfRings = 4;  // ring 0 is the largest, ring 3 the smallest
    static constexpr int numberOfTowers = 3;

    std::array<platform::ImagePtr, numberOfRings> imageRing;
    std::array<TTower, numberOfTowers> tower;
    int pieceInHand = -1;  // ring carried on the cursor, -1 none

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    void update(float) override;
    void render() override;
    void renderCursor() override;

    // The peg under (x, y), -1 when the press is on none of them.
    static int towerAt(int x, int y);

private:
    void pressTower(int peg);
};
