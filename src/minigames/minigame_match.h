#pragma once
// Minigame 11, the rune tiles: once the Runes fill the four gaps, 28 face-down
// tiles in a 7 by 4 grid are turned over two at a time; an equal pair vanishes,
// an unequal one turns back, and an empty board solves it.

#include <array>
#include <random>

#include "minigames/minigame.h"
#include "minigames/minigame_slot.h"

class TMiniGameMatch2 : public TMiniGame {
public:
    static constexpr int numberOfFaces = 8;
    static constexpr int numberOfSlots = 28;
    static constexpr int columns = 7;
    static constexpr int theRunes = 83;  // the inventory object that supplies the missing tiles
    // Shown for this long before a turned pair is compared.
    static constexpr float pairShownMs = 1000;

    std::array<platform::ImagePtr, numberOfFaces> imageRune;
    platform::ImagePtr imageRuneBack;
    std::array<TSlot, numberOfSlots> slot;
    std::array<int, numberOfSlots> rune{};  // the face in each slot, -1 once removed
    int runeSelected1 = -1;
    int runeSelected2 = -1;
    int isRune = 0;
    int slotWidth = 60;
    int slotHeight = 94;
    int timePause = 0;         // 1 while a turned pair is shown
    float timeLastCheck = 0;   // when the second tile was turned
    // The deal's own random numbers, seeded from the clock when a game starts, so
    // that dealing never shifts the numbers the rest of the game draws.
    std::mt19937_64 dealRandom;

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    int checkHand() override { return isRune; }
    void update(float time) override;
    void render() override;

    // The slots whose tiles the Runes supply: empty until they are put in.
    static bool isMissingBeforeTheRunes(int slotNumber);

private:
    void deal();
    void turnTile(int x, int y);
};
