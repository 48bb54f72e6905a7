#pragma once
// Minigame 9, the sliding panel in the chapel: sixteen picture strips in two
// columns of eight beside a pair of doors. Swapping strips puts each column in
// order; the tassel opens the doors, which stay open only on the right picture,
// and the ring behind them is taken to finish.

#include <array>
#include <cstdint>

#include "minigames/minigame.h"

// Where a strip stands: column 0 left, 1 right; row 0..7 from the top.
struct TPuzzlePiece {
    int posX = 0;
    int posY = 0;
};

class TMiniGamePuzzle : public TMiniGame {
public:
    static constexpr int numberOfPieces = 16;  // strips 0..7 belong left, 8..15 right
    static constexpr int rows = 8;
    static constexpr int doorLeftClosed = 500, doorRightClosed = 633;
    static constexpr int doorLeftOpen = 442;
    static constexpr int doorStepMs = 25;

    platform::ImagePtr imageDoorLeft, imageDoorRight;
    platform::ImagePtr imageRama;
    platform::ImagePtr imageTossel;
    std::array<platform::ImagePtr, numberOfPieces> imagePiece;
    platform::ImagePtr imageInel;
    std::array<TPuzzlePiece, numberOfPieces> puzzlePiece;
    int pieceInHand = -1;       // strip carried on the cursor, -1 none
    int leftSetPosX = doorLeftClosed;
    int rightSetPosX = doorRightClosed;
    int64_t lastCheck = 0;      // ms of the last door step
    int isAnimationPlayed = 0;  // 0 still, 1 opening, 2 closing again
    int tosserPos = 0;          // 0 tassel up, 1 pulled
    int isDone = 0;             // 1 once the doors have opened on the right picture

    void reset() override;
    void resetDoors();
    int checkPieces() const;
    void init() override;
    void loadGraphics() override;
    void unloadGraphics() override;
    void checkInput(int x, int y, int objectInHand) override;
    void update(float time) override;
    void render() override;
    void renderCursor() override;

    // The column a strip belongs in.
    static int homeColumn(int piece) { return piece < rows ? 0 : 1; }

private:
    void pressColumn(int column, int row);
    int pieceAt(int column, int row) const;
};
