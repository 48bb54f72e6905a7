/*
 * Shared puzzle helpers: loading and dropping the three common pictures, drawing the back cursor
 * and help picture, resetting the draw state, and the opening steps of a press. Pictures come from
 * the graphics archive. Whether a puzzle may be played is read from gameLogic's per-puzzle table,
 * and pressReachesPuzzle writes that same entry when the awaited object arrives.
 */
#include "minigames/minigame.h"

#include <cmath>

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/settings.h"
#include "gui/puzzle_back_area.h"
#include "progress/game_logic.h"
#include "platform/platform.h"

void TMiniGame::unloadGraphics() { unloadCommonGraphics(); }

void TMiniGame::renderCursor() {
    // The cursor shows only with an empty hand over the back area, drawn up and to the left of the
    // pointer.
    if (mouseOverAbandon != 1 || objectInHand != -1) return;
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::drawImage(imageBack, static_cast<float>(platform::mouseX() - 36),
                        static_cast<float>(platform::mouseY() - 37));
}

bool TMiniGame::pressReachesPuzzle(int held, int awaited, int& placed, int number) {
    // Leaving wins only with an empty hand, so an object held over the back area is still handled
    // below.
    if (mouseOverAbandon == 1 && held == -1) {
        isAbandon = 1;
        return false;
    }
    objectInHand = -1;
    // The press that places the object, or fails to, never reaches the puzzle. E.g. held equal to
    // awaited sets placed to 1 and returns false, so only the next press plays.
    if (placed == 0) {
        if (held == awaited) {
            placed = 1;
            gameLogic->logicMinigame[static_cast<size_t>(number)].sceneMayBePlayed = 1;
        }
        return false;
    }
    return minigameMayBePlayed(number) != 0;
}

bool TMiniGame::inBackArea(int x, int y) { return inPuzzleBackArea(x, y); }

bool TMiniGame::onHelpButton(int x, int y) { return puzzleHelpButton.contains(x, y); }

bool TMiniGame::onResetButton(int x, int y) { return puzzleResetButton.contains(x, y); }

void TMiniGame::loadCommonGraphics(const std::string& background, const std::string& help) {
    imageBackground = loadMinigamePicture(background);
    imageBack = loadMinigamePicture("graphics/gui/navdown.png");
    imageHelp = loadMinigamePicture(help);
}

void TMiniGame::unloadCommonGraphics() {
    imageBackground.reset();
    imageBack.reset();
    imageHelp.reset();
}

void TMiniGame::renderHelp() const {
    if (showHelp == 1) platform::drawImage(imageHelp, layoutX(281), 462);
}

void TMiniGame::startDrawing() {
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
}

platform::ImagePtr loadMinigamePicture(const std::string& path, int flags) {
    return platform::loadImage("zip::graphics.zip//" + path, flags);
}

platform::ImagePtr loadMinigameStrip(const std::string& path, int cellWidth, int cellHeight, int count) {
    return platform::loadAnimImage("zip::graphics.zip//" + path, cellWidth, cellHeight, 0, count,
                                   platform::MASKEDIMAGE | platform::FILTEREDIMAGE);
}

void playMinigameEffect(const platform::SoundPtr& sound) {
    if (!gameSounds) return;
    gameSounds->playSoundOnChannel(sound, settings ? settings->audioVolumeEffects : 10);
}

int minigameMayBePlayed(int number) {
    // No gameLogic, or a number outside the table, reads as 0.
    return gameLogic && number >= 0 && static_cast<size_t>(number) < gameLogic->logicMinigame.size()
               ? gameLogic->logicMinigame[static_cast<size_t>(number)].sceneMayBePlayed
               : 0;
}

int truncatedDistance(int x1, int y1, int x2, int y2) {
    const double dx = x1 - x2, dy = y1 - y2;
    // Differences are squared as double, so the sum cannot overflow int. The cast truncates, e.g.
    // (0,0) to (3,5) gives sqrt 34 ≈ 5.83, so 5.
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}
