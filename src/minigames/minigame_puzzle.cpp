/*
 * Runs the two-column strip puzzle and the doors in front of it. checkInput sends a press to the
 * tassel, to the columns or, once solved, to the ring. pressColumn carries one strip on the cursor
 * and swaps it with the next strip pressed. Pulling the tassel starts update's door animation,
 * which moves each door one pixel per step. When the doors are fully open, checkPieces decides
 * whether they stay open (isDone) or close again and the tassel resets. render and renderCursor
 * mirror any strip shown outside its home column.
 */
#include "minigames/minigame_puzzle.h"

#include <string>
#include <utility>

#include "core/game_wide.h"
#include "platform/platform.h"

namespace {

const char* const folder = "graphics/levels/minigames/9/";

// The starting layout: every strip in the other column and out of order.
struct Place {
    int column, row;
};
// Strips 0..7 start in column 1 and strips 8..15 in column 0. Each column's rows are a permutation
// of 0..7, so each cell holds exactly one strip.
constexpr std::array<Place, TMiniGamePuzzle::numberOfPieces> startLayout{{
    {1, 3}, {1, 5}, {1, 4}, {1, 1}, {1, 6}, {1, 7}, {1, 2}, {1, 0},
    {0, 5}, {0, 7}, {0, 3}, {0, 4}, {0, 0}, {0, 6}, {0, 2}, {0, 1},
}};

// The click bands, all bounds excluded; rows are 50 px high from y 153.
constexpr std::array<int, 2> columnLeft{420, 797};
constexpr int columnWidth = 58;
// The row comes from (y - 153) / 50, so y 260 is row 2; the strict bounds allow y 154..552, which
// keeps the row within 0..7.
constexpr int boardTop = 153, rowHeight = 50, boardBottom = 553;
// Where a strip's centre is drawn.
constexpr int stripX = 449, columnSpacing = 377, stripY = 178;
// The middle of the board: a carried strip shows mirrored on the other half than its own.
constexpr int boardMiddleX = 639;

// Only the x bounds are shifted by the screen offset, and all four edges are excluded.
bool inside(int x, int y, int left, int top, int right, int bottom) {
    return x > left - screenOffsetX && x < right - screenOffsetX && y > top && y < bottom;
}

}  // namespace

void TMiniGamePuzzle::reset() {
    for (size_t i = 0; i < puzzlePiece.size(); ++i) {
        puzzlePiece[i].posX = startLayout[i].column;
        puzzlePiece[i].posY = startLayout[i].row;
    }
    pieceInHand = -1;
    isAnimationPlayed = 0;
    leftSetPosX = doorLeftClosed;
    rightSetPosX = doorRightClosed;
    lastCheck = 0;
    tosserPos = 0;
    isDone = 0;
}

void TMiniGamePuzzle::resetDoors() {
    leftSetPosX = doorLeftClosed;
    rightSetPosX = doorRightClosed;
    tosserPos = 0;
}

int TMiniGamePuzzle::checkPieces() const {
    for (int i = 0; i < numberOfPieces; ++i) {
        const TPuzzlePiece& p = puzzlePiece[static_cast<size_t>(i)];
        // Strip i belongs in column homeColumn(i), row i % 8; for example, strip 10 belongs in
        // column 1, row 2.
        if (p.posX != homeColumn(i) || p.posY != i % rows) return 0;
    }
    return 1;
}

void TMiniGamePuzzle::init() {
    reset();
    isFinished = 0;
    isAbandon = 0;
    showHelp = 0;
}

void TMiniGamePuzzle::loadGraphics() {
    const std::string dir(folder);
    loadCommonGraphics("graphics/levels/minigame9.jpg", dir + "help.png");
    imageDoorLeft = loadMinigamePicture(dir + "door_left_500_152.png", 0);
    imageDoorRight = loadMinigamePicture(dir + "door_right_633_152.png", 0);
    imageRama = loadMinigamePicture(dir + "rama_289_0.png", 0);
    imageTossel = loadMinigamePicture(dir + "tossel_918_202.png", 0);
    imageInel = loadMinigamePicture(dir + "inel_597_312.png", 0);
    for (size_t i = 0; i < imagePiece.size(); ++i) {
        imagePiece[i] = loadMinigamePicture(dir + std::to_string(i + 1) + ".png", 0);
        platform::midHandleImage(imagePiece[i]);
    }
}

void TMiniGamePuzzle::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (platform::ImagePtr* image : {&imageDoorLeft, &imageDoorRight, &imageRama, &imageTossel, &imageInel})
        image->reset();
    for (auto& image : imagePiece) image.reset();
}

int TMiniGamePuzzle::pieceAt(int column, int row) const {
    for (size_t i = 0; i < puzzlePiece.size(); ++i)
        if (puzzlePiece[i].posX == column && puzzlePiece[i].posY == row) return static_cast<int>(i);
    return -1;
}

void TMiniGamePuzzle::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (showHelp == 1) {
        showHelp = 0;
        return;
    }
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    // Leaving is refused while an object is held; the press then falls through and drops the
    // object below.
    if (mouseOverAbandon == 1 && held == -1) {
        isAbandon = 1;
        return;
    }
    // This puzzle takes no inventory object: a press lets one go.
    objectInHand = -1;
    if (isDone == 1) {
        // Once solved, only a press on the ring area finishes the game; the tassel and columns no
        // longer react.
        if (inside(x, y, 572, 300, 693, 405)) isFinished = 1;
        return;
    }
    if (inside(x, y, 898, 259, 966, 467)) {
        // The tassel starts the doors only when no strip is carried and the doors are at rest.
        if (pieceInHand == -1 && isAnimationPlayed == 0) {
            lastCheck = platform::millisecs();
            isAnimationPlayed = 1;
            tosserPos = 1;
        }
        return;
    }
    for (int column = 0; column < 2; ++column) {
        const int left = columnLeft[static_cast<size_t>(column)];
        if (inside(x, y, left, boardTop, left + columnWidth, boardBottom))
            pressColumn(column, (y - boardTop) / rowHeight);
    }
}

void TMiniGamePuzzle::pressColumn(int column, int row) {
    const int there = pieceAt(column, row);
    if (there == -1) return;  // every cell holds a strip; kept so a bad layout cannot crash
    if (pieceInHand == -1) {
        pieceInHand = there;  // it keeps its place in the model; only the drawing skips it
        return;
    }
    TPuzzlePiece& hand = puzzlePiece[static_cast<size_t>(pieceInHand)];
    TPuzzlePiece& other = puzzlePiece[static_cast<size_t>(there)];
    // Swaps positions with whatever lies in the pressed cell; pressing the carried strip's own
    // cell swaps it with itself and just puts it back.
    std::swap(hand.posX, other.posX);
    std::swap(hand.posY, other.posY);
    pieceInHand = -1;
}

void TMiniGamePuzzle::update(float time) {
    const auto now = static_cast<int64_t>(time);
    // At most one step per call, and only after more than 25 ms since the last step. Opening takes
    // 500 - 442 = 58 steps and brings the right door to 691.
    if (isAnimationPlayed == 0 || now - lastCheck <= doorStepMs) return;
    lastCheck = now;
    if (isAnimationPlayed == 1) {
        --leftSetPosX;
        ++rightSetPosX;
        if (leftSetPosX == doorLeftOpen) {
            isAnimationPlayed = 0;
            // At full opening the layout is judged: if solved, the doors stay open with the tassel
            // still pulled; otherwise they start closing.
            if (checkPieces() == 1) isDone = 1;
            else isAnimationPlayed = 2;
        }
    } else {
        ++leftSetPosX;
        --rightSetPosX;
        if (leftSetPosX == doorLeftClosed) {
            isAnimationPlayed = 0;
            // Closed again: resetDoors lets the tassel back up so it can be pulled once more.
            resetDoors();
        }
    }
}

void TMiniGamePuzzle::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    platform::drawImage(imageInel, layoutX(597), 312);
    platform::drawImage(imageTossel, layoutX(918), tosserPos == 1 ? 252.0f : 202.0f);
    platform::drawImage(imageRama, layoutX(289), 0);
    for (int i = 0; i < numberOfPieces; ++i) {
        if (i == pieceInHand) continue;
        const TPuzzlePiece& p = puzzlePiece[static_cast<size_t>(i)];
        // A strip outside its home column is drawn with x scale -1; loadGraphics mid-handles every
        // strip, so it flips about its centre.
        platform::setScale(p.posX == homeColumn(i) ? 1.0f : -1.0f, 1.0f);
        platform::drawImage(imagePiece[static_cast<size_t>(i)], layoutX(stripX + columnSpacing * p.posX),
                            static_cast<float>(stripY + rowHeight * p.posY));
    }
    // The scale is restored before the doors, which are drawn over the strips.
    platform::setScale(1.0f, 1.0f);
    platform::drawImage(imageDoorLeft, layoutX(leftSetPosX), 152);
    platform::drawImage(imageDoorRight, layoutX(rightSetPosX), 152);
    renderHelp();
}

void TMiniGamePuzzle::renderCursor() {
    if (mouseOverAbandon == 1 && objectInHand == -1) {
        TMiniGame::renderCursor();
        return;
    }
    if (pieceInHand == -1) return;
    startDrawing();
    const int mx = platform::mouseX();
    const int middle = boardMiddleX - screenOffsetX;
    // A left-column strip shows mirrored to the right of the board middle, and a right-column
    // strip to the left of it, matching how render would draw it if it were dropped there.
    const bool mirrored = homeColumn(pieceInHand) == 0 ? mx > middle : mx < middle;
    platform::setScale(mirrored ? -1.0f : 1.0f, 1.0f);
    platform::drawImage(imagePiece[static_cast<size_t>(pieceInHand)], static_cast<float>(mx),
                        static_cast<float>(platform::mouseY()));
    platform::setScale(1.0f, 1.0f);
}
