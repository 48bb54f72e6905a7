/*
 * Runs the front-door lock from a table that gives each of the six legs its drawing spots, its
 * click rectangle, its starting position and two linked legs. reset copies the table into the
 * TPicior array. checkInput flips the clicked leg and checkLeg flips its two partners. update
 * plays the opening animation and recomputes isFinished, and render draws either the animation
 * frame or each leg up or down. The animation is started by loadGraphics, not init.
 */
#include "minigames/minigame_front_door.h"

#include <string>

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "platform/platform.h"

namespace {

const char* const folder = "graphics/levels/minigames/2/";

// A table row: reset copies the first nine fields into a TPicior, and linkedA and linkedB are leg
// indexes read only by checkLeg.
struct LegStart {
    int upX, upY, downX, downY, rectX, rectY, rectWidth, rectHeight, position;
    int linkedA, linkedB;
};

// Where each leg is drawn and clicked, how it starts, and the two legs a click
// on it also flips.
constexpr std::array<LegStart, TMiniGameFrontDoor::numberOfLegs> legStarts{{
    {666, 209, 664, 244, 687, 224, 63, 69, 1, 3, 5},
    {688, 279, 686, 319, 701, 294, 74, 68, -1, 3, 4},
    {683, 358, 676, 365, 695, 373, 79, 62, 1, 0, 1},
    {509, 358, 527, 365, 526, 374, 71, 60, 1, 1, 2},
    {510, 279, 503, 319, 519, 296, 72, 67, -1, 0, 5},
    {557, 209, 527, 244, 545, 225, 67, 67, -1, 2, 1},
}};

// The bounds are strict, so a click on the rectangle's border misses; only the x edges follow
// screenOffsetX.
bool insideLeg(const TPicior& leg, int x, int y) {
    const int left = leg.rectX - screenOffsetX;
    return x > left && x < left + leg.rectWidth && y > leg.rectY && y < leg.rectY + leg.rectHeight;
}

}  // namespace

// Restores the starting pattern up, down, up, up, down, down for legs A to F; the links stay in
// the table.
void TMiniGameFrontDoor::reset() {
    for (size_t i = 0; i < leg.size(); ++i) {
        const LegStart& s = legStarts[i];
        leg[i] = {s.upX, s.upY, s.downX, s.downY, s.rectX, s.rectY, s.rectWidth, s.rectHeight, s.position};
    }
}

void TMiniGameFrontDoor::init() {
    reset();
    NumberOfFrames = numberOfAnimationFrames;
    FrameTime = 25;
    isFinished = 0;
    isAbandon = 0;
    showHelp = 0;
}

void TMiniGameFrontDoor::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame1.jpg", std::string(folder) + "help.png");
    const std::string letters = "ABCDEF";
    for (int i = 0; i < numberOfLegs; ++i) {
        const std::string base = std::string(folder) + letters[static_cast<size_t>(i)];
        imageLegUp[static_cast<size_t>(i)] = loadMinigamePicture(base + "_up.png", 0);
        imageLegDown[static_cast<size_t>(i)] = loadMinigamePicture(base + "_down.png", 0);
    }
    for (int i = 0; i < numberOfAnimationFrames; ++i)
        imageAnim[static_cast<size_t>(i)] =
            loadMinigamePicture(std::string(folder) + "animation/" + std::to_string(i) + ".jpg", 0);
    // The lock opens anew on every entry.
    isPlayAnimation = 1;
}

void TMiniGameFrontDoor::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageLegUp) image.reset();
    for (auto& image : imageLegDown) image.reset();
    for (auto& image : imageAnim) image.reset();
}

void TMiniGameFrontDoor::checkInput(int x, int y, int) {
    trackBackArea(x, y);
    // Without the left button down, the frame only tracks the back area.
    if (!platform::mouseDown(1)) return;
    if (showHelp == 1) {
        showHelp = 0;
        return;
    }
    if (mouseOverAbandon == 1 && objectInHand == -1) {
        isAbandon = 1;
        return;
    }
    objectInHand = -1;
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    // Only the first leg whose rectangle holds the click flips, and then its partners do. For
    // example, from the start pattern 1,-1,1,1,-1,-1 a click on leg 0 flips legs 0, 3 and 5,
    // giving -1,-1,1,-1,-1,1.
    for (int i = 0; i < numberOfLegs; ++i) {
        TPicior& clicked = leg[static_cast<size_t>(i)];
        if (!insideLeg(clicked, x, y)) continue;
        clicked.position = -clicked.position;
        if (gameSounds) playMinigameEffect(gameSounds->soundClickMg);
        checkLeg(i);
        break;
    }
}

// Negation keeps each position at 1 or -1, and no leg is linked to itself, so every click changes
// exactly three legs.
void TMiniGameFrontDoor::checkLeg(int index) {
    const LegStart& s = legStarts[static_cast<size_t>(index)];
    leg[static_cast<size_t>(s.linkedA)].position = -leg[static_cast<size_t>(s.linkedA)].position;
    leg[static_cast<size_t>(s.linkedB)].position = -leg[static_cast<size_t>(s.linkedB)].position;
}

// The animation steps once time passes the last step's time by FrameTime (25). When the counter
// reaches numberOfAnimationFrames - 1, it is set back to 0 and the animation stops, which leaves
// the counter ready for the next entry.
void TMiniGameFrontDoor::update(float time) {
    if (isPlayAnimation == 1 && time > TotalTimeElapsed + FrameTime) {
        CurrentFrame += 1;
        if (CurrentFrame == numberOfAnimationFrames - 1) {
            CurrentFrame = 0;
            isPlayAnimation = 0;
        }
        TotalTimeElapsed = time;
    }
    bool allUp = true;
    // The test is recomputed every frame, even while the animation plays, so isFinished drops back
    // to 0 if a leg goes down again.
    for (const TPicior& l : leg) allUp = allUp && l.position == 1;
    isFinished = allUp ? 1 : 0;
}

void TMiniGameFrontDoor::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    // While the animation plays, only its frame is drawn over the background, with no legs and no
    // help.
    if (isPlayAnimation == 1) {
        platform::drawImage(imageAnim[static_cast<size_t>(CurrentFrame)], layoutX(306), 0);
        return;
    }
    for (size_t i = 0; i < leg.size(); ++i) {
        const TPicior& l = leg[i];
        if (l.position == 1) platform::drawImage(imageLegUp[i], layoutX(l.PosXUp), static_cast<float>(l.PosYUp));
        else platform::drawImage(imageLegDown[i], layoutX(l.PosXDown), static_cast<float>(l.PosYDown));
    }
    renderHelp();
}
