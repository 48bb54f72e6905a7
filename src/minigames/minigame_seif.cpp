/*
 * Runs the safe puzzle. init copies each coin's pocket and table rectangle from the places table
 * into slot and slotDown, and reset clears placement and selection. checkInput lifts a coin off
 * the table onto the cursor and drops it into a pocket, recording coinPlaced only when the pocket
 * is the coin's own. update marks the puzzle finished once every coin is placed. render draws
 * placed coins in their pockets and the rest on the table, leaving the carried coin to
 * renderCursor.
 */
#include "minigames/minigame_seif.h"

#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"

namespace {

const char* const folder = "graphics/levels/minigames/12/";
constexpr int rimsX = 724, rimsY = 121;

struct CoinPlaces {
    int pocketX, pocketY, pocketWidth, pocketHeight;
    int tableX, tableY, tableWidth, tableHeight;
};

// Coin i belongs in pocket i: four columns of five pockets on the door, the coins
// scattered over the table on the left.
constexpr std::array<CoinPlaces, TMiniGameSeif::numberOfCoins> places{{
    {729, 86, 65, 66, 249, 350, 68, 59},   {808, 85, 63, 63, 193, 345, 62, 54},
    {882, 86, 59, 58, 275, 325, 50, 46},   {950, 89, 50, 51, 290, 482, 42, 41},
    {731, 187, 65, 65, 206, 476, 68, 58},  {808, 186, 63, 62, 213, 322, 62, 53},
    {882, 188, 59, 58, 439, 282, 50, 46},  {950, 190, 50, 51, 271, 292, 42, 41},
    {731, 285, 66, 66, 395, 351, 69, 59},  {809, 286, 63, 61, 297, 292, 62, 52},
    {882, 286, 59, 58, 217, 380, 50, 46},  {950, 288, 50, 51, 338, 481, 42, 41},
    {733, 388, 68, 70, 449, 323, 68, 61},  {810, 392, 63, 63, 191, 220, 61, 51},
    {884, 394, 58, 57, 166, 475, 49, 45},  {949, 396, 50, 51, 405, 319, 42, 41},
    {733, 490, 66, 66, 304, 361, 69, 59},  {810, 489, 63, 63, 359, 291, 62, 54},
    {884, 493, 57, 58, 336, 335, 49, 46},  {949, 494, 51, 51, 374, 334, 42, 41},
}};

}  // namespace

// Only x is shifted by screenOffsetX, and the edges are excluded. With an offset of 0, pocket 0 (x
// 729, width 65) takes presses at x 730 to 793.
bool TSlotSeif::contains(int x, int y) const {
    const int left = posX - screenOffsetX;
    return x > left && x < left + width && y > posY && y < posY + height;
}

void TMiniGameSeif::reset() {
    // Clears only the coins' state; isFinished, help and abandon are set in init.
    coinPlaced.fill(0);
    coinSelected = -1;
}

void TMiniGameSeif::init() {
    // Index i joins a pocket, a table spot and, in loadGraphics, picture i, so coin i counts as
    // placed only in pocket i.
    for (int i = 0; i < numberOfCoins; ++i) {
        const CoinPlaces& p = places[static_cast<size_t>(i)];
        slot[static_cast<size_t>(i)].init(p.pocketX, p.pocketY, p.pocketWidth, p.pocketHeight);
        slotDown[static_cast<size_t>(i)].init(p.tableX, p.tableY, p.tableWidth, p.tableHeight);
    }
    reset();
    isFinished = 0;
    isAbandon = 0;
    showHelp = 0;
}

void TMiniGameSeif::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame12.jpg", std::string(folder) + "help.png");
    for (int i = 0; i < numberOfCoins; ++i) {
        const std::string number = std::to_string(i) + ".png";
        imageCoinDown[static_cast<size_t>(i)] = loadMinigamePicture(std::string(folder) + "coinDown" + number);
        imageCoinUp[static_cast<size_t>(i)] = loadMinigamePicture(std::string(folder) + "coinUp" + number);
    }
    imageBuzunare = loadMinigamePicture(std::string(folder) + "buzunare.png");
}

void TMiniGameSeif::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageCoinDown) image.reset();
    for (auto& image : imageCoinUp) image.reset();
    imageBuzunare.reset();
}

void TMiniGameSeif::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (showHelp == 1) {
        showHelp = 0;
        return;
    }
    if (onHelpButton(x, y)) {
        showHelp = 1;
        return;
    }
    if (onResetButton(x, y)) {
        reset();
        return;
    }
    // Abandoning needs an empty hand; with an object held, the press goes on to the coins.
    if (mouseOverAbandon == 1 && held == -1) {
        isAbandon = 1;
        return;
    }
    // The safe takes no inventory object: a held one goes back to the bar.
    objectInHand = -1;

    // Coins lying on top of others come later in the list, so the one drawn on top is taken.
    for (int i = 0; i < numberOfCoins; ++i)
        if (coinPlaced[static_cast<size_t>(i)] == 0 && slotDown[static_cast<size_t>(i)].contains(x, y))
            coinSelected = i;

    // Any press on a pocket clears the selection. coinPlaced is set only when the carried coin is
    // that pocket's own and not yet placed. A press on a pocket with nothing carried changes
    // nothing.
    for (int i = 0; i < numberOfCoins; ++i) {
        if (!slot[static_cast<size_t>(i)].contains(x, y)) continue;
        if (coinSelected == i && coinPlaced[static_cast<size_t>(i)] == 0) coinPlaced[static_cast<size_t>(i)] = 1;
        // A coin pressed into a wrong pocket falls back onto the table.
        coinSelected = -1;
    }
}

void TMiniGameSeif::update(float) {
    bool allPlaced = true;
    // All twenty entries must be 1. isFinished is set here but never cleared, so the solved state
    // stays.
    for (int placed : coinPlaced) allPlaced = allPlaced && placed == 1;
    if (allPlaced) isFinished = 1;
}

void TMiniGameSeif::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    for (int i = 0; i < numberOfCoins; ++i) {
        const size_t k = static_cast<size_t>(i);
        // A placed coin is drawn with its up picture at its pocket. The carried coin is skipped
        // here and shown on the cursor instead.
        if (coinPlaced[k] == 1)
            platform::drawImage(imageCoinUp[k], layoutX(slot[k].posX), static_cast<float>(slot[k].posY));
        else if (i != coinSelected)
            platform::drawImage(imageCoinDown[k], layoutX(slotDown[k].posX), static_cast<float>(slotDown[k].posY));
    }
    // Drawn after all coins, so the rims lie over the coins' edges.
    platform::drawImage(imageBuzunare, layoutX(rimsX), rimsY);
    renderHelp();
}

void TMiniGameSeif::renderCursor() {
    // The carried coin is centred on the pointer, and the base cursor is then drawn over it.
    if (coinSelected != -1) {
        const platform::ImagePtr& coin = imageCoinUp[static_cast<size_t>(coinSelected)];
        startDrawing();
        platform::drawImage(coin, static_cast<float>(platform::mouseX() - platform::imageWidth(coin) / 2),
                            static_cast<float>(platform::mouseY() - platform::imageHeight(coin) / 2));
    }
    TMiniGame::renderCursor();
}
