/*
 * Runs minigame 7, the codex. The capsule object brings it to life; then the player sets a
 * vertical and a horizontal slider and picks one of three cards. Each board press recomputes slot
 * row, column and card, and a match with a row of places marks that phrase done. update turns slot
 * numbers back into slider positions and finishes the puzzle once all five phrases are done.
 * render draws the sliders, the ruler at the vertical slider's height, the chosen card's small
 * picture beside the sliders, and a strike-through line and fragment for each done phrase.
 */
#include "minigames/minigame_codex.h"

#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

const char* const folder = "graphics/levels/minigames/7/";

struct PhraseLook {
    int strikeY;       // the strike-through line, always at x 168
    int fragmentX, fragmentY;
    const char* file;  // the decoded fragment
};

// The fifth fragment is drawn at 837, not at the 873 its file name carries.
constexpr std::array<PhraseLook, TMiniGameCodex::numberOfPhrases> looks{{
    {98, 761, 577, "msg1_761_577.png"},
    {120, 846, 559, "msg1_846_559.png"},
    {143, 923, 543, "msg3_923_543.png"},
    {169, 761, 597, "msg4_761_597.png"},
    {191, 837, 586, "msg5_873_586.png"},
}};

constexpr int strikeX = 168;

// The back cursor shows only over the lower part of the back area, which itself
// reacts to a press from y 593.
bool overBackCursorArea(int x, int y) {
    return x > 484 - screenOffsetX && x < 796 - screenOffsetX && y > 627 && y < 662;
}

}  // namespace

const std::array<TMiniGameCodex::Place, TMiniGameCodex::numberOfPhrases> TMiniGameCodex::places{{
    {2, 3, 1},
    {11, 17, 3},
    {11, 9, 2},
    {6, 5, 3},
    {1, 17, 2},
}};

void TMiniGameCodex::reset() {
    // Sliders and card go back to 1 and every phrase is cleared; isCapsule is kept, so a reset
    // never asks for the capsule again.
    verticalButon = 1;
    horizontalButon = 1;
    cardId = 1;
    phraseDone.fill(0);
}

void TMiniGameCodex::init() {
    reset();
    isFinished = 0;
    isAbandon = 0;
    isCapsule = minigameMayBePlayed(7) == 1 ? 1 : 0;
    showHelp = 0;
}

void TMiniGameCodex::loadGraphics() {
    const std::string f = folder;
    imageBackground = loadMinigamePicture("graphics/levels/minigame7.jpg");
    imageCapsule = loadMinigamePicture(f + "capsula2_78_250.png");
    imageHartie = loadMinigamePicture(f + "hartie_capsula_156_39.png");
    card1 = loadMinigamePicture(f + "card1_859_140.png");
    card2 = loadMinigamePicture(f + "card2_864_290.png");
    card3 = loadMinigamePicture(f + "card3_992_250.png");
    butonVertical = loadMinigamePicture(f + "butonVertical_761_114.png");
    butonHorizontal = loadMinigamePicture(f + "butonOrizontal_426_589.png");
    rigla = loadMinigamePicture(f + "rigla_438_139.png");
    for (int k = 0; k < numberOfCards; ++k)
        cardUsed[static_cast<size_t>(k)] = loadMinigamePicture(f + "c" + std::to_string(k + 1) + ".png");
    imageTaiat = loadMinigamePicture(f + "linie_taiat_164_120.png");
    for (size_t k = 0; k < looks.size(); ++k) imageMsg[k] = loadMinigamePicture(f + looks[k].file);
    imageBack = loadMinigamePicture("graphics/gui/navdown.png");
    imageHelp = loadMinigamePicture(f + "help.png", 0);
}

void TMiniGameCodex::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (platform::ImagePtr* image : {&imageCapsule, &imageHartie, &card1, &card2, &card3, &butonVertical,
                                      &butonHorizontal, &rigla, &imageTaiat})
        image->reset();
    for (auto& image : cardUsed) image.reset();
    for (auto& image : imageMsg) image.reset();
}

void TMiniGameCodex::checkInput(int x, int y, int held) {
    mouseOverAbandon = overBackCursorArea(x, y) ? 1 : 0;
    if (!platform::mouseDown(1)) return;
    // Each press does one of three things, leave, place the capsule or act on the board, so the
    // press that places the capsule moves nothing.
    if (inBackArea(x, y) && objectInHand == -1) {
        isAbandon = 1;
    } else if (held == capsule) {
        isCapsule = 1;
        gameLogic->logicMinigame[7].sceneMayBePlayed = 1;
        objectInHand = -1;
    } else {
        // Any other object is let go; it stays in the inventory.
        objectInHand = -1;
        if (minigameMayBePlayed(7) == 0) return;
        // A press while help is shown only closes it.
        if (showHelp == 1) {
            showHelp = 0;
            return;
        }
        pressBoard(x, y);
    }
}

void TMiniGameCodex::pressBoard(int x, int y) {
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    // The scales and the cards are placed in the 1280-wide layout.
    const int lx = x + screenOffsetX;
    // Vertical slots are 13.6 pixels apart from y 135 and truncated, e.g. y 200 gives 65 / 13.6 ≈
    // 4.78, slot 4.
    if (lx > 767 && lx < 794 && y > 134 && y < 409) {
        verticalButon = static_cast<int>((y - 135) / 13.6);
        platform::print("slotY= " + std::to_string(verticalButon));
    }
    if (lx > 450 && lx < 648 && y > 571 && y < 590) {
        // Horizontal slots likewise, 14.4 apart from x 454, e.g. lx 500 gives 46 / 14.4 ≈ 3.19,
        // slot 3.
        horizontalButon = static_cast<int>((lx - 454) / 14.4);
        platform::print("slotX= " + std::to_string(horizontalButon));
    }
    // Card areas are tried in order, so a press where two overlap goes to the earlier card, and a
    // press outside all three keeps cardId.
    if (lx > 880 && lx < 1030 && y > 145 && y < 297) cardId = 1;
    else if (lx > 870 && lx < 1004 && y > 297 && y < 470) cardId = 2;
    else if (lx > 1028 && lx < 1144 && y > 275 && y < 427) cardId = 3;

    // A press marks at most one phrase, and a phrase stays done until reset even after the sliders
    // move away.
    for (size_t k = 0; k < places.size(); ++k) {
        const Place& p = places[k];
        if (p.column == horizontalButon && p.row == verticalButon && p.card == cardId) {
            phraseDone[k] = 1;
            break;
        }
    }
}

void TMiniGameCodex::update(float) {
    isFinished = 0;
    verticalButonX = 761;
    // Slot 4 puts the vertical slider at 13.6 * 4 + 113 = 167.4, truncated to 167. Horizontal slot
    // 3 gives 14.5 * 3 + 432 = 475.5, so 475.
    verticalButonY = static_cast<int>(13.6 * verticalButon + 135 - 22);
    horizontalButonX = static_cast<int>(14.5 * horizontalButon + 454 - 22);
    horizontalButonY = 565;
    bool all = true;
    for (int done : phraseDone) all = all && done == 1;
    if (all) isFinished = 1;
}

void TMiniGameCodex::render() {
    startDrawing();
    const auto at = [](const platform::ImagePtr& image, int x, int y) {
        platform::drawImage(image, layoutX(x), static_cast<float>(y));
    };
    at(imageBackground, 0, 0);
    at(card1, 859, 140);
    at(card2, 864, 290);
    at(card3, 992, 250);
    at(butonVertical, verticalButonX, verticalButonY);
    at(butonHorizontal, horizontalButonX, horizontalButonY);
    // The ruler follows the vertical slider's height, so it moves with every row change.
    at(rigla, 438, verticalButonY);
    if (cardId >= 1 && cardId <= numberOfCards)
        at(cardUsed[static_cast<size_t>(cardId - 1)], horizontalButonX + 20, verticalButonY + 3);
    if (isCapsule == 1) {
        at(imageCapsule, 78, 250);
        at(imageHartie, 156, 39);
    }
    // looks and places share their order, so phrase k's strike line and fragment are looks[k].
    for (size_t k = 0; k < looks.size(); ++k) {
        if (phraseDone[k] != 1) continue;
        at(imageTaiat, strikeX, looks[k].strikeY);
        at(imageMsg[k], looks[k].fragmentX, looks[k].fragmentY);
    }
    renderHelp();
}
