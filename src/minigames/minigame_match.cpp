/*
 * Runs the rune-tile memory game. deal scatters fourteen pairs at random over the 28 slots,
 * checkInput passes presses to turnTile, and update compares a turned pair once it has been shown,
 * then sets isFinished when every slot is empty. rune holds the face in each slot and is shared by
 * all of these. runeSelected1, runeSelected2 and timePause move from none picked, to one picked,
 * to two picked and paused; update returns them to none. Until the Runes are placed, render shows
 * only backs and leaves the four gap slots empty.
 */
#include "minigames/minigame_match.h"

#include <algorithm>
#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

const char* const folder = "graphics/levels/minigames/11/";

constexpr std::array<int, 4> rowTop{146, 240, 335, 429};
constexpr int firstColumnX = 419;
constexpr int columnStep = 66;

// Faces 0..5 come four times, faces 6 and 7 twice: fourteen pairs.
constexpr std::array<int, TMiniGameMatch2::numberOfFaces> copiesOfFace{4, 4, 4, 4, 4, 4, 2, 2};

}  // namespace

// Slots are numbered row by row, seven to a row, so 2 is row 0 column 2 and 18 is row 2 column 4;
// only render uses this, and only before the Runes.
bool TMiniGameMatch2::isMissingBeforeTheRunes(int slotNumber) {
    return slotNumber == 2 || slotNumber == 6 || slotNumber == 10 || slotNumber == 18;
}

void TMiniGameMatch2::deal() {
    rune.fill(-1);
    // The draw covers [0, 28); the min below keeps the index at 27 should a draw ever round up to
    // 28.
    std::uniform_real_distribution<double> draw(0.0, numberOfSlots);
    for (int face = 0; face < numberOfFaces; ++face) {
        for (int copy = 0; copy < copiesOfFace[static_cast<size_t>(face)]; ++copy) {
            int place = -1;
            // Draws again until it lands on a still-empty slot; the copies total 28, one per slot,
            // so every slot ends up filled.
            while (place == -1 || rune[static_cast<size_t>(place)] != -1)
                place = std::min(static_cast<int>(draw(dealRandom)), numberOfSlots - 1);
            rune[static_cast<size_t>(place)] = face;
        }
    }
}

void TMiniGameMatch2::reset() {
    deal();
    for (int s = 0; s < numberOfSlots; ++s) {
        // Slot s sits in column s % 7 and row s / 7: slot 9 gives x 419 + 66 * 2 = 551 and y 240.
        slot[static_cast<size_t>(s)].posX = firstColumnX + columnStep * (s % columns);
        slot[static_cast<size_t>(s)].posY = rowTop[static_cast<size_t>(s / columns)];
    }
    runeSelected1 = -1;
    runeSelected2 = -1;
    // A reset while a pair is shown ends the showing too: there is no pair left to compare.
    timePause = 0;
}

void TMiniGameMatch2::init() {
    slotWidth = 60;
    slotHeight = 94;
    // Seeded before reset so that the first deal already draws from the clock-seeded generator.
    dealRandom.seed(static_cast<uint64_t>(platform::millisecs()));
    reset();
    isRune = minigameMayBePlayed(11) == 1 ? 1 : 0;
    isFinished = 0;
    isAbandon = 0;
    showHelp = 0;
}

void TMiniGameMatch2::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame11.jpg", std::string(folder) + "help.png");
    for (int i = 0; i < numberOfFaces; ++i)
        imageRune[static_cast<size_t>(i)] = loadMinigamePicture(std::string(folder) + std::to_string(i) + ".png");
    imageRuneBack = loadMinigamePicture(std::string(folder) + "back.png", 0);
}

void TMiniGameMatch2::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageRune) image.reset();
    imageRuneBack.reset();
}

void TMiniGameMatch2::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (!pressReachesPuzzle(held, theRunes, isRune, 11)) return;
    if (showHelp == 1) {
        showHelp = 0;
    } else {
        if (onHelpButton(x, y)) showHelp = 1;
        if (onResetButton(x, y)) reset();
        // While a pair is shown, no tile can be turned until update clears the pair.
        if (timePause == 0) turnTile(x, y);
    }
    // A press on the back area with an object held lets it go and still leaves.
    if (mouseOverAbandon == 1) isAbandon = 1;
}

void TMiniGameMatch2::turnTile(int x, int y) {
    for (int s = 0; s < numberOfSlots; ++s) {
        const TSlot& place = slot[static_cast<size_t>(s)];
        const int left = place.posX - screenOffsetX;
        const bool inside = x > left && x < left + slotWidth && y > place.posY && y < place.posY + slotHeight;
        // Hits are strictly inside the tile, shifted by the screen offset; removed tiles (-1)
        // ignore presses.
        if (!inside || rune[static_cast<size_t>(s)] == -1) continue;
        if (runeSelected1 == -1) {
            runeSelected1 = s;
        } else if (s != runeSelected1) {
            runeSelected2 = s;
            timePause = 1;
            timeLastCheck = static_cast<float>(platform::millisecs());
        }
        return;
    }
}

void TMiniGameMatch2::update(float time) {
    // The pair is compared only after being shown for longer than pairShownMs; equal faces remove
    // both tiles, unequal ones just turn back.
    if (timePause == 1 && time - timeLastCheck > pairShownMs) {
        timePause = 0;
        if (runeSelected1 != -1 && runeSelected2 != -1 &&
            rune[static_cast<size_t>(runeSelected1)] == rune[static_cast<size_t>(runeSelected2)]) {
            rune[static_cast<size_t>(runeSelected1)] = -1;
            rune[static_cast<size_t>(runeSelected2)] = -1;
        }
        runeSelected1 = -1;
        runeSelected2 = -1;
    }
    // Recomputed every frame: 1 only while all 28 slots are -1.
    isFinished = std::all_of(rune.begin(), rune.end(), [](int face) { return face == -1; }) ? 1 : 0;
}

void TMiniGameMatch2::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    for (int s = 0; s < numberOfSlots; ++s) {
        const TSlot& place = slot[static_cast<size_t>(s)];
        const int face = rune[static_cast<size_t>(s)];
        // Before the Runes, every slot except the four gaps shows a back, whatever face it holds.
        if (isRune == 0) {
            if (!isMissingBeforeTheRunes(s))
                platform::drawImage(imageRuneBack, layoutX(place.posX), static_cast<float>(place.posY));
            continue;
        }
        if (face == -1) continue;
        const bool turned = s == runeSelected1 || s == runeSelected2;
        platform::drawImage(turned ? imageRune[static_cast<size_t>(face)] : imageRuneBack, layoutX(place.posX),
                            static_cast<float>(place.posY));
    }
    renderHelp();
}
