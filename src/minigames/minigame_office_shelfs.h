#pragma once
// Minigame 1, the office shelves: fourteen books on two shelves of seven places,
// sorted by swapping two at a time once the Strange Writings show the order.

#include <array>

#include "minigames/minigame.h"

class TBook {
public:
    int posX = 0;  // place on the shelf, 0..6 from the left
    int posY = 0;  // shelf: 0 top, 1 bottom
};

class TMiniGameOfficeShelfs : public TMiniGame {
public:
    static constexpr int numberOfBooks = 14;
    static constexpr int strangeWritings = 9;  // the inventory object that shows the order

    std::array<platform::ImagePtr, numberOfBooks> imageBook;
    platform::ImagePtr imageAlfabet;
    std::array<TBook, numberOfBooks> book;
    int bookUp = -1;     // the selected book, -1 none
    int isAlphabet = 0;  // 1 once the writings have been put in

    void reset() override;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    int checkHand() override { return isAlphabet; }
    void update(float time) override;
    void render() override;

private:
    void clickBook(int x, int y);
};
