/*
 * Runs the sea horse lock from a table that gives each ring its picture, position, click band and
 * starting angle. init asks gameLogic whether the Sea Horse is already in. checkInput places it,
 * or turns the ring whose band holds the click's distance from the centre. update marks the puzzle
 * finished whenever all angles match, and render rotates each ring picture about its centre.
 */
#include "minigames/minigame_beach.h"

#include <cmath>
#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

const char* const folder = "graphics/levels/minigames/6/";

struct RingRow {
    const char* file;
    int left, top;          // the unrotated picture's top-left
    int nearest, farthest;  // click distances from the centre, both included
    int start;
};

// The bands 1–45, 46–90, 91–135 and 136–179 touch without overlapping, so a click at 0 or beyond
// 179 turns nothing. The four start angles all differ, so the lock never begins solved.
constexpr std::array<RingRow, TMiniGameBeach::numberOfRings> rings{{
    {"cerc1_647_356.png", 602, 311, 1, 45, 75},
    {"cerc2.png", 555, 264, 46, 90, 120},
    {"cerc3.png", 509, 218, 91, 135, 45},
    {"cerc4.png", 463, 172, 136, 179, 300},
}};

constexpr int artefactX = 414, artefactY = 137;

}  // namespace

int TMiniGameBeach::Distance(int x1, int y1, int x2, int y2) {
    return truncatedDistance(x1, y1, x2, y2);
}

void TMiniGameBeach::reset() {
    for (size_t i = 0; i < rings.size(); ++i) ringAngle[i] = rings[i].start;
}

void TMiniGameBeach::init() {
    reset();
    isFinished = 0;
    isAbandon = 0;
    isArtefact = minigameMayBePlayed(6) == 1 ? 1 : 0;
    showHelp = 0;
}

void TMiniGameBeach::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame6.jpg", std::string(folder) + "help.png");
    for (size_t i = 0; i < rings.size(); ++i) {
        // Rings load with flags 0 and are mid-handled, so render passes their centres and the
        // rotation turns them in place.
        imageRing[i] = loadMinigamePicture(std::string(folder) + rings[i].file, 0);
        platform::midHandleImage(imageRing[i]);
    }
    imageArtefact = loadMinigamePicture(std::string(folder) + "simbol_414_137.png");
}

void TMiniGameBeach::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageRing) image.reset();
    imageArtefact.reset();
}

void TMiniGameBeach::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (showHelp == 1) {
        showHelp = 0;
        return;
    }
    if (mouseOverAbandon == 1 && held == -1) {
        isAbandon = 1;
        return;
    }
    if (held == seaHorse) {
        isArtefact = 1;
        gameLogic->logicMinigame[6].sceneMayBePlayed = 1;
        objectInHand = -1;
        return;
    }
    objectInHand = -1;
    if (minigameMayBePlayed(6) == 0) return;
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    // The centre is stored in the 1280 layout; subtracting screenOffsetX brings it into the
    // click's screen coordinates.
    const int d = Distance(x, y, centreX - screenOffsetX, centreY);
    for (size_t i = 0; i < rings.size(); ++i) {
        if (d < rings[i].nearest || d > rings[i].farthest) continue;
        ringAngle[i] += step;
        // Angles rise from multiples of 15 and so hit 360 exactly, e.g. 345 + 15 becomes 0.
        // Flushing makes one press one step.
        if (ringAngle[i] == 360) ringAngle[i] = 0;
        platform::flushMouse();
        break;
    }
}

void TMiniGameBeach::update(float) {
    bool equal = true;
    for (int angle : ringAngle) equal = equal && angle == ringAngle[0];
    // Checked every frame, so the puzzle finishes as soon as the last ring lines up.
    isFinished = equal ? 1 : 0;
}

void TMiniGameBeach::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    for (size_t i = 0; i < rings.size(); ++i) {
        const RingRow& r = rings[i];
        platform::setRotation(static_cast<float>(ringAngle[i]));
        platform::drawImage(imageRing[i], layoutX(r.left + platform::imageWidth(imageRing[i]) / 2),
                            static_cast<float>(r.top + platform::imageHeight(imageRing[i]) / 2));
    }
    platform::setRotation(0);
    if (isArtefact == 1) platform::drawImage(imageArtefact, layoutX(artefactX), artefactY);
    renderHelp();
}
