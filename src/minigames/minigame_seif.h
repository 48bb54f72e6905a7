#pragma once
// Minigame 12, the wall safe: twenty coins lie on the table, and each fits one
// pocket of the safe door only. A coin is picked up from the table and pressed
// into a pocket; the safe opens when all twenty sit in their pockets.

#include <array>

#include "minigames/minigame.h"

class TSlotSeif {
public:
    int posX = 0, posY = 0, width = 0, height = 0;

    void init(int x, int y, int w, int h) {
        posX = x;
        posY = y;
        width = w;
        height = h;
    }
    // Strictly inside, with the rectangle shifted by the screen offset.
    bool contains(int x, int y) const;
};

class TMiniGameSeif : public TMiniGame {
public:
    static constexpr int numberOfCoins = 20;

    std::array<platform::ImagePtr, numberOfCoins> imageCoinDown;  // lying on the table
    std::array<platform::ImagePtr, numberOfCoins> imageCoinUp;    // in its pocket, or on the cursor
    platform::ImagePtr imageBuzunare;                             // the pocket rims, over the coins
    int coinSelected = -1;                                        // the coin on the cursor, -1 none
    std::array<TSlotSeif, numberOfCoins> slot;                    // the pocket of each coin
    std::array<TSlotSeif, numberOfCoins> slotDown;                // where each coin lies on the table
    std::array<int, numberOfCoins> coinPlaced{};                  // 1 once the coin is in its pocket

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    // Kept for its name: nothing asks it, and it only clears isFinished.
    void checkCoins() { isFinished = 0; }
    void checkInput(int x, int y, int objectInHand) override;
    void update(float time) override;
    void render() override;
    void renderCursor() override;
};
