#pragma once
// Minigame 10, the rune square: once the Cross lies in the middle, twelve rune
// tiles are carried from the two storage columns to the four sides of the square
// around it, the three runes of each season to that season's side.

#include <array>

#include "minigames/minigame.h"
#include "minigames/minigame_slot.h"

class TMiniGameSeasons : public TMiniGame {
public:
    static constexpr int numberOfRunes = 12;
    static constexpr int numberOfSlots = 24;
    static constexpr int theCross = 79;  // the inventory object laid in the middle

    std::array<platform::ImagePtr, numberOfRunes> imageRune;
    platform::ImagePtr imageCross;
    std::array<TSlot, numberOfSlots> slot;
    std::array<int, numberOfRunes> rune{};  // the slot each rune lies in
    int runeUp = -1;                        // the rune carried on the cursor, -1 none
    int isCross = 0;
    int slotWidth = 58;
    int slotHeight = 60;

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    int checkHand() override { return isCross; }
    void update(float time) override;
    void render() override;

    // The side of the square (0 top, 1 right, 2 bottom, 3 left) a slot belongs
    // to, -1 for the storage columns.
    static int sideOfSlot(int slotNumber);

private:
    void pressSlot(int x, int y);
};
