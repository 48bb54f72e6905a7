#pragma once
// Minigame 3, the kitchen mechanism: six segments around a centre, each in one
// of three states, the top one missing until the Metalic Piece is put in. A
// click advances a segment; all six on state 0 solve it.

#include <array>

#include "minigames/minigame.h"

class TMiniGameKitchen : public TMiniGame {
public:
    static constexpr int numberOfSegments = 6;
    static constexpr int metalicPiece = 46;  // the inventory object that is the top segment

    std::array<platform::ImagePtr, numberOfSegments> imageRing;
    int isRing = 0;
    std::array<int, numberOfSegments> ringPosition{};

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    int checkHand() override { return isRing; }
    void update(float) override {}
    void render() override;
};
