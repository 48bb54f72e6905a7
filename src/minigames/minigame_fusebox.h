#pragma once
// Minigame 5, the fusebox: eight push buttons under eight bulbs. The buttons go
// down in one fixed order, each lighting its bulb; a wrong press lets them all
// up again. The eighth right press brings the house's power back.

#include <array>

#include "minigames/minigame.h"

class TMiniGameFusebox : public TMiniGame {
public:
    static constexpr int numberOfButtons = 8;
    // The buttons, counted from the left, in the order they must be pressed.
    static constexpr std::array<int, numberOfButtons> order{4, 0, 1, 7, 3, 5, 6, 2};

    std::array<platform::ImagePtr, numberOfButtons> imageButton;  // the pressed buttons
    std::array<platform::ImagePtr, numberOfButtons> imageBec;     // the lit bulbs
    std::array<int, numberOfButtons> buttonPressed{};
    std::array<int, numberOfButtons> becAprins{};
    int buttonsStatus = 0;  // how many buttons of the order are down, 0 to 7

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    void update(float) override {}
    void render() override;

    // Judges a press on button `index` against the order.
    void checkButtons(int index);
};
