/*
 * Runs the kitchen mechanism from a table that gives each segment's three-frame strip, drawing
 * spot, 120-pixel click square and starting frame. ringPosition holds each segment's frame, and
 * clicks advance it modulo 3 once the puzzle may be played. Holding the Metalic Piece when
 * clicking puts the top segment in and unlocks the puzzle's row in gameLogic. After every input
 * call the solve test looks at all six frames, and render draws each segment's current frame.
 */
#include "minigames/minigame_kitchen.h"

#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

const char* const folder = "graphics/levels/minigames/3/";

struct SegmentRow {
    const char* file;
    int cellWidth, cellHeight;
    int drawX, drawY;
    int left, top;  // the click square, 120 x 120, strictly inside
    int start;
};

constexpr std::array<SegmentRow, TMiniGameKitchen::numberOfSegments> segments{{
    {"0_550_12.png", 182, 210, 550, 12, 580, 54, 0},
    {"1_718_115.png", 184, 200, 718, 115, 750, 154, 2},
    {"2_718_305.png", 184, 210, 718, 305, 750, 350, 1},
    {"3_551_407.png", 180, 200, 551, 407, 580, 449, 0},
    {"4_381_305.png", 182, 210, 381, 305, 412, 350, 1},
    {"5_382_115.png", 180, 200, 382, 115, 412, 154, 2},
}};
constexpr int clickSquare = 120;

}  // namespace

// The starting frames 0, 2, 1, 0, 1, 2 need 0, 1, 2, 0, 2 and 1 clicks to reach 0, six clicks in
// all.
void TMiniGameKitchen::reset() {
    for (size_t i = 0; i < segments.size(); ++i) ringPosition[i] = segments[i].start;
}

void TMiniGameKitchen::init() {
    reset();
    isFinished = 0;
    isAbandon = 0;
    isRing = minigameMayBePlayed(3) == 1 ? 1 : 0;
    showHelp = 0;
}

void TMiniGameKitchen::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame3.jpg", std::string(folder) + "help.png");
    // Each picture is cut into three cells of the row's size, frames 0 to 2, and render picks
    // among them by ringPosition.
    for (size_t i = 0; i < segments.size(); ++i)
        imageRing[i] = loadMinigameStrip(std::string(folder) + segments[i].file, segments[i].cellWidth,
                                         segments[i].cellHeight, 3);
}

void TMiniGameKitchen::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageRing) image.reset();
}

void TMiniGameKitchen::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (platform::mouseDown(1)) {
        if (mouseOverAbandon == 1 && held == -1) {
            isAbandon = 1;
        } else if (held == metalicPiece) {
            isRing = 1;
            gameLogic->logicMinigame[3].sceneMayBePlayed = 1;
            objectInHand = -1;
        } else {
            objectInHand = -1;
            if (minigameMayBePlayed(3) != 0) {
                if (showHelp == 1) {
                    showHelp = 0;
                } else {
                    if (onHelpButton(x, y)) showHelp = 1;
                    if (onResetButton(x, y)) reset();
                    // Every square is tested, with no early exit. For example, with screenOffsetX
                    // 0, a click at x 600, y 100 lies inside segment 0's square and moves it from
                    // frame 0 to 1.
                    for (size_t i = 0; i < segments.size(); ++i) {
                        const int left = segments[i].left - screenOffsetX;
                        const bool inside = x > left && x < left + clickSquare && y > segments[i].top &&
                                            y < segments[i].top + clickSquare;
                        if (inside) ringPosition[i] = (ringPosition[i] + 1) % 3;
                    }
                }
            }
        }
    }
    // The solve test runs on every input call, not only on clicks, and it also needs the top
    // segment in.
    bool allHome = true;
    for (int state : ringPosition) allHome = allHome && state == 0;
    if (isRing == 1 && allHome) isFinished = 1;
}

void TMiniGameKitchen::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    for (size_t i = 0; i < segments.size(); ++i) {
        // The top segment's picture is skipped until the segment is put in.
        if (i == 0 && isRing != 1) continue;
        platform::drawImage(imageRing[i], layoutX(segments[i].drawX), static_cast<float>(segments[i].drawY),
                            ringPosition[i]);
    }
    renderHelp();
}
