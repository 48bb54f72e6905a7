/*
 * Runs the bookshelf puzzle. book holds each book's place and shelf; clickBook maps a press to a
 * cell and swaps the books chosen by two presses in a row. update marks the game finished when
 * book i stands at place i % 7 on shelf i / 7. reset restores the fixed shuffled layout, and
 * isAlphabet decides whether the order picture is drawn.
 */
#include "minigames/minigame_office_shelfs.h"

#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

const char* const folder = "graphics/levels/minigames/1/";
constexpr int firstPlaceX = 386;
constexpr int placeWidth = 67;

// Starting place and shelf of each book.
constexpr std::array<TBook, TMiniGameOfficeShelfs::numberOfBooks> startingShelves{{
    {2, 1}, {5, 0}, {6, 1}, {4, 0}, {5, 1}, {1, 0}, {0, 1},
    {3, 1}, {0, 0}, {4, 1}, {3, 0}, {1, 1}, {2, 0}, {6, 0},
}};

}  // namespace

// bookUp is left untouched, so a book lifted before a reset stays lifted.
void TMiniGameOfficeShelfs::reset() { book = startingShelves; }

void TMiniGameOfficeShelfs::init() {
    reset();
    bookUp = -1;
    isAlphabet = minigameMayBePlayed(1) == 1 ? 1 : 0;
    isFinished = 0;
    isAbandon = 0;
    showHelp = 0;
}

void TMiniGameOfficeShelfs::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame2.jpg", std::string(folder) + "help.png");
    for (int i = 0; i < numberOfBooks; ++i)
        imageBook[static_cast<size_t>(i)] =
            loadMinigamePicture(std::string(folder) + "books_X386_Y168_Y399/" + std::to_string(i) + ".png");
    imageAlfabet = loadMinigamePicture(std::string(folder) + "indicii_840_125.png");
}

void TMiniGameOfficeShelfs::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageBook) image.reset();
    imageAlfabet.reset();
}

void TMiniGameOfficeShelfs::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (!pressReachesPuzzle(held, strangeWritings, isAlphabet, 1)) return;
    if (showHelp == 1) {
        showHelp = 0;
        return;
    }
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    if (mouseOverAbandon == 1) isAbandon = 1;
    // clickBook runs after the button checks on the same press; it acts only inside the shelf
    // bands.
    clickBook(x, y);
}

void TMiniGameOfficeShelfs::clickBook(int x, int y) {
    const int left = firstPlaceX - screenOffsetX;
    // The band is 7 * 67 = 469 px wide; an x on its right edge gives place 7, which no book holds,
    // so that press does nothing.
    if (x < left || x > left + 469) return;
    const int place = (x - left) / placeWidth;
    int shelf = -1;
    // The top shelf spans y 168..379 and the bottom one 399..610; a press in the gap between them
    // is ignored.
    if (y >= 168 && y <= 379) shelf = 0;
    else if (y > 398 && y < 611) shelf = 1;
    if (shelf == -1) return;

    int clicked = -1;
    for (int i = 0; i < numberOfBooks; ++i) {
        const TBook& b = book[static_cast<size_t>(i)];
        if (b.posX == place && b.posY == shelf) clicked = i;
    }
    if (clicked == -1) return;
    platform::print("Ai dat click pe cartea " + std::to_string(clicked));
    if (bookUp == -1) {
        bookUp = clicked;
        platform::print("a devenit bookUp");
        return;
    }
    // Swapping whole entries exchanges the two books' places; pressing the lifted book again swaps
    // it with itself and only puts it down.
    std::swap(book[static_cast<size_t>(bookUp)], book[static_cast<size_t>(clicked)]);
    bookUp = -1;
    platform::print("bookUp resetat");
}

void TMiniGameOfficeShelfs::update(float) {
    bool sorted = true;
    for (int i = 0; i < numberOfBooks; ++i) {
        const TBook& b = book[static_cast<size_t>(i)];
        // For example, book 9 must stand at place 2 on the bottom shelf.
        sorted = sorted && b.posX == i % 7 && b.posY == i / 7;
    }
    isFinished = sorted ? 1 : 0;
}

void TMiniGameOfficeShelfs::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    if (isAlphabet == 1) platform::drawImage(imageAlfabet, layoutX(840), 125);
    for (int i = 0; i < numberOfBooks; ++i) {
        const TBook& b = book[static_cast<size_t>(i)];
        // The lifted book is drawn 20 px above its shelf.
        const int lift = i == bookUp ? 20 : 0;
        platform::drawImage(imageBook[static_cast<size_t>(i)], layoutX(firstPlaceX + b.posX * placeWidth),
                            static_cast<float>((b.posY == 0 ? 168 : 399) - lift));
    }
    renderHelp();
}
