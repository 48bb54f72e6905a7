/*
 * Runs the towers puzzle. reset stacks all four rings on peg 0, and checkInput maps a press to a
 * peg through towerAt. pressTower then either lifts that peg's top ring into pieceInHand or sets
 * the carried ring down where the size rule allows. update checks the third peg for the full
 * stack, and render and renderCursor draw the pegs and the carried ring from the same state.
 */
#include "minigames/minigame_towers.h"

#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"

namespace {

const char* const folder = "graphics/levels/minigames/8/";

// The click band of each peg, both bounds excluded.
struct PegBand {
    int left, right;
};
constexpr std::array<PegBand, TMiniGameTowers::numberOfTowers> pegBands{{{432, 512}, {609, 687}, {784, 859}}};
constexpr int pegTop = 400, pegBottom = 556;

// Where a ring is drawn: x by peg, y by height.
constexpr int ringLeft = 434, pegSpacing = 175;
constexpr std::array<int, 4> ringTop{533, 508, 485, 460};

}  // namespace

void TMiniGameTowers::reset() {
    for (TTower& t : tower) t.createTower();
    // Ring r goes to height r of peg 0, so ring 0, the largest, sits at the bottom.
    for (int ring = 0; ring < numberOfRings; ++ring) tower[0].slot[static_cast<size_t>(ring)] = ring;
    pieceInHand = -1;
}

void TMiniGameTowers::init() {
    for (TTower& t : tower) t.createTower();
    reset();
    isFinished = 0;
    isAbandon = 0;
    showHelp = 0;
}

void TMiniGameTowers::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame8.jpg", std::string(folder) + "help.png");
    for (size_t i = 0; i < imageRing.size(); ++i)
        imageRing[i] = loadMinigamePicture(std::string(folder) + "ring" + std::to_string(i) + ".png", 0);
}

void TMiniGameTowers::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageRing) image.reset();
}

int TMiniGameTowers::towerAt(int x, int y) {
    // Both bounds are excluded, and x is tested against the band shifted by screenOffsetX. With an
    // offset of 0, a press at x 500 hits peg 0 and one at x 512 hits none.
    if (y <= pegTop || y >= pegBottom) return -1;
    for (size_t p = 0; p < pegBands.size(); ++p)
        if (x > pegBands[p].left - screenOffsetX && x < pegBands[p].right - screenOffsetX) return static_cast<int>(p);
    return -1;
}

void TMiniGameTowers::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (showHelp == 1) {
        showHelp = 0;
        return;
    }
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    if (mouseOverAbandon == 1 && held == -1) {
        isAbandon = 1;
        return;
    }
    // This puzzle takes no inventory object: a press lets one go.
    objectInHand = -1;
    const int peg = towerAt(x, y);
    if (peg != -1) pressTower(peg);
}

void TMiniGameTowers::pressTower(int peg) {
    std::array<int, 4>& slot = tower[static_cast<size_t>(peg)].slot;
    if (pieceInHand == -1) {
        // Searched from the top down, so the highest ring is lifted; on an empty peg the hand
        // stays empty.
        for (int h = 3; h >= 0; --h) {
            if (slot[static_cast<size_t>(h)] == -1) continue;
            pieceInHand = slot[static_cast<size_t>(h)];
            slot[static_cast<size_t>(h)] = -1;
            return;
        }
        return;
    }
    int h = 0;
    while (h < 4 && slot[static_cast<size_t>(h)] != -1) ++h;
    if (h == 4) return;  // cannot happen with a ring in hand; kept so a peg never overflows
    // A lower number is a larger ring: the ring below must be larger than the one put on it.
    if (h == 0 || slot[static_cast<size_t>(h - 1)] < pieceInHand) {
        slot[static_cast<size_t>(h)] = pieceInHand;
        pieceInHand = -1;
    }
}

void TMiniGameTowers::update(float) {
    // Peg 2 must hold rings 0 to 3 from bottom to top.
    if (tower[2].slot == std::array<int, 4>{0, 1, 2, 3}) isFinished = 1;
}

void TMiniGameTowers::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    for (size_t p = 0; p < tower.size(); ++p)
        for (size_t h = 0; h < 4; ++h) {
            const int ring = tower[p].slot[h];
            if (ring == -1) continue;
            // x is ringLeft plus one step per peg, e.g. 434 + 175 × 2 = 784 for the third peg; y
            // comes from ringTop by height.
            platform::drawImage(imageRing[static_cast<size_t>(ring)],
                                layoutX(ringLeft + pegSpacing * static_cast<int>(p)),
                                static_cast<float>(ringTop[h]));
        }
    renderHelp();
}

void TMiniGameTowers::renderCursor() {
    // The base cursor is drawn only over the abandon area with nothing held. Otherwise only the
    // carried ring is drawn, or nothing.
    if (mouseOverAbandon == 1 && objectInHand == -1) {
        TMiniGame::renderCursor();
        return;
    }
    if (pieceInHand == -1) return;
    startDrawing();
    platform::drawImage(imageRing[static_cast<size_t>(pieceInHand)], static_cast<float>(platform::mouseX() - 40),
                        static_cast<float>(platform::mouseY() - 15));
}
