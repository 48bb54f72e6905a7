#pragma once
// Minigame 7, the codex: once the Capsule is put in, its paper shows a hidden
// message in five lines. A ruler slides along a vertical scale and carries the
// chosen stencil card along a horizontal scale; when the card sits at a line's
// place, that line is struck through and its decoded words appear. All five
// lines read solve the puzzle.

#include <array>

#include "minigames/minigame.h"

class TMiniGameCodex : public TMiniGame {
public:
    static constexpr int numberOfPhrases = 5;
    static constexpr int numberOfCards = 3;
    static constexpr int capsule = 36;  // the inventory object that holds the paper

    // Where a phrase is read: the card standing at a column and row of the scales.
    struct Place {
        int column, row, card;
    };
    static const std::array<Place, numberOfPhrases> places;

    platform::ImagePtr imageCapsule;
    platform::ImagePtr imageHartie;  // the paper with the message
    platform::ImagePtr card1, card2, card3;
    platform::ImagePtr butonVertical, butonHorizontal;
    platform::ImagePtr rigla;  // the ruler
    std::array<platform::ImagePtr, numberOfCards> cardUsed;  // the chosen card as laid on the ruler
    platform::ImagePtr imageTaiat;  // the strike-through line
    std::array<platform::ImagePtr, numberOfPhrases> imageMsg;
    int isCapsule = 0;
    int cardId = 1;
    int verticalButon = 1;  // row, 0..20
    int verticalButonX = 0, verticalButonY = 0;
    int horizontalButon = 1;  // column, 0..13
    int horizontalButonX = 0, horizontalButonY = 0;
    std::array<int, numberOfPhrases> phraseDone{};

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    int checkHand() override { return isCapsule; }
    void update(float) override;
    void render() override;

private:
    void pressBoard(int x, int y);
};
