/*
 * Runs the front-gate ring lock from a table that gives each ring's picture, its unrotated corner,
 * its band of click distances from the lock's centre and its turning step, which is also its
 * starting angle. checkInput first takes the Metal Ring from the hand, which unlocks the puzzle in
 * gameLogic. After that, a click's distance from the centre picks the ring to turn, and the solve
 * test follows the turn. render rotates each picture about its centre by that ring's angle.
 */
#include "minigames/minigame_gate.h"

#include <cmath>
#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

const char* const folder = "graphics/levels/minigames/0/";

struct RingRow {
    const char* file;
    int left, top;          // the unrotated picture's top-left
    int nearest, farthest;  // click distances from the centre, both included
    int step, start;
};

// Outer, middle (the Metal Ring) and inner ring.
constexpr std::array<RingRow, TMiniGameGate::numberOfRings> rings{{
    {"a_403_93.png", 403, 93, 179, 224, 30, 30},
    {"b_456_147.png", 456, 147, 123, 168, 45, 45},
    {"c_516_206.png", 516, 206, 54, 117, 90, 90},
}};

}  // namespace

int TMiniGameGate::Distance(int x1, int y1, int x2, int y2) {
    return truncatedDistance(x1, y1, x2, y2);
}

// Each ring starts one step past home: the outer ring at 30, the middle at 45 and the inner at 90.
void TMiniGameGate::reset() {
    for (size_t i = 0; i < rings.size(); ++i) ringAngle[i] = rings[i].start;
}

void TMiniGameGate::init() {
    reset();
    isFinished = 0;
    isAbandon = 0;
    // isRing is taken afresh from minigameMayBePlayed(2) on each entry rather than kept from the
    // last visit.
    isRing = minigameMayBePlayed(2) == 1 ? 1 : 0;
    showHelp = 0;
}

void TMiniGameGate::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame0.jpg", std::string(folder) + "help.png");
    for (size_t i = 0; i < rings.size(); ++i) {
        imageRing[i] = loadMinigamePicture(std::string(folder) + rings[i].file, 0);
        platform::midHandleImage(imageRing[i]);
    }
    soundRotate = platform::loadSound("sounds\\clickOnCircle.ogg");
}

void TMiniGameGate::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageRing) image.reset();
    soundRotate.reset();
}

void TMiniGameGate::checkInput(int x, int y, int held) {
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
    // Putting the Metal Ring in uses up the click, so no ring turns on it.
    if (held == metalRing) {
        isRing = 1;
        gameLogic->logicMinigame[2].sceneMayBePlayed = 1;
        objectInHand = -1;
        playMinigameEffect(soundRotate);
        return;
    }
    objectInHand = -1;
    if (minigameMayBePlayed(2) == 0) return;
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    const int d = Distance(x, y, centreX - screenOffsetX, centreY);
    for (size_t i = 0; i < rings.size(); ++i) {
        // The bands are inclusive, and distances between them, such as 169 to 178 or 118 to 122,
        // turn nothing; only the first matching ring turns.
        if (d < rings[i].nearest || d > rings[i].farthest) continue;
        ringAngle[i] += rings[i].step;
        // Angles stay multiples of the ring's step, so they reach 360 exactly and wrap to 0. From
        // its start, the outer ring needs 11 clicks (30 + 11 x 30 = 360) and the inner ring needs
        // 3.
        if (ringAngle[i] == 360) ringAngle[i] = 0;
        playMinigameEffect(soundRotate);
        break;
    }
    // The middle ring counts as home at 0 or at 225, so from 45 four clicks settle it. The test
    // runs only after a click, and it never passes before the ring is in.
    if (isRing == 1 && ringAngle[0] == 0 && (ringAngle[1] == 0 || ringAngle[1] == 225) && ringAngle[2] == 0)
        isFinished = 1;
}

void TMiniGameGate::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    // loadGraphics gave the pictures mid handles, so the drawing point is the picture's centre:
    // the unrotated top-left plus half its size.
    auto drawRing = [this](size_t i) {
        const RingRow& r = rings[i];
        platform::setRotation(static_cast<float>(ringAngle[i]));
        platform::drawImage(imageRing[i], layoutX(r.left + platform::imageWidth(imageRing[i]) / 2),
                            static_cast<float>(r.top + platform::imageHeight(imageRing[i]) / 2));
    };
    // The middle ring is drawn last, over the other two, and only once it is in. Rotation then
    // goes back to 0 so the help is drawn upright.
    drawRing(0);
    drawRing(2);
    if (isRing == 1) drawRing(1);
    platform::setRotation(0);
    renderHelp();
}
