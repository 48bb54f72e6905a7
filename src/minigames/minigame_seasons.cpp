#include "minigames/minigame_seasons.h"

#include <string>

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

const char* const folder = "graphics/levels/minigames/10/";

// Left storage column, right storage column, then the top, right, bottom and
// left sides of the square, three places each.
constexpr std::array<TSlot, TMiniGameSeasons::numberOfSlots> places{{
    {332, 171}, {332, 236}, {332, 301}, {332, 365}, {332, 431}, {332, 496},
    {898, 171}, {898, 236}, {898, 301}, {898, 365}, {898, 431}, {898, 496},
    {546, 200}, {613, 200}, {674, 200},
    {742, 265}, {742, 331}, {742, 396},
    {546, 460}, {613, 460}, {674, 460},
    {481, 266}, {481, 331}, {481, 396},
}};

// Every rune starts in a storage column, mixed between the two.
constexpr std::array<int, TMiniGameSeasons::numberOfRunes> startSlot{6, 4, 9, 1, 5, 8, 0, 10, 2, 7, 11, 3};

constexpr int firstSideSlot = 12;
constexpr int runesPerSide = 3;

}  // namespace

int TMiniGameSeasons::sideOfSlot(int slotNumber) {
    if (slotNumber < firstSideSlot || slotNumber >= numberOfSlots) return -1;
    return (slotNumber - firstSideSlot) / runesPerSide;
}

void TMiniGameSeasons::reset() {
    slot = places;
    rune = startSlot;
    runeUp = -1;
}

void TMiniGameSeasons::init() {
    slotWidth = 58;
    slotHeight = 60;
    reset();
    isCross = minigameMayBePlayed(10) == 1 ? 1 : 0;
    isFinished = 0;
    isAbandon = 0;
    showHelp = 0;
}

void TMiniGameSeasons::loadGraphics() {
    loadCommonGraphics("graphics/levels/minigame10.jpg", std::string(folder) + "help.png");
    for (int i = 0; i < numberOfRunes; ++i)
        imageRune[static_cast<size_t>(i)] = loadMinigamePicture(std::string(folder) + std::to_string(i + 1) + ".png");
    imageCross = loadMinigamePicture(std::string(folder) + "cruce.png", 0);
}

void TMiniGameSeasons::unloadGraphics() {
    TMiniGame::unloadGraphics();
    for (auto& image : imageRune) image.reset();
    imageCross.reset();
}

void TMiniGameSeasons::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (!pressReachesPuzzle(held, theCross, isCross, 10)) return;
    if (showHelp == 1) {
        showHelp = 0;
    } else {
        if (onHelpButton(x, y)) showHelp = 1;
        if (onResetButton(x, y)) reset();
        pressSlot(x, y);
    }
    // A press on the back area with an object held lets it go and still leaves.
    if (mouseOverAbandon == 1) isAbandon = 1;
}

void TMiniGameSeasons::pressSlot(int x, int y) {
    int pressed = -1;
    for (int s = 0; s < numberOfSlots; ++s) {
        const TSlot& place = slot[static_cast<size_t>(s)];
        const int left = place.posX - screenOffsetX;
        if (x > left && x < left + slotWidth && y > place.posY && y < place.posY + slotHeight) pressed = s;
    }
    if (pressed == -1) return;
    // Right after a swap the rune in hand still names the slot it came from, so
    // two runes can name one slot: the higher-numbered one is the one found.
    int lying = -1;
    for (int r = 0; r < numberOfRunes; ++r)
        if (rune[static_cast<size_t>(r)] == pressed) lying = r;
    if (runeUp == -1) {
        runeUp = lying;
        return;
    }
    // Put the rune in hand down and pick up what lay there (nothing, another
    // rune, or the same rune when it is pressed back onto its own slot).
    rune[static_cast<size_t>(runeUp)] = pressed;
    runeUp = lying;
}

void TMiniGameSeasons::update(float) {
    for (int r = 0; r < numberOfRunes; ++r)
        if (sideOfSlot(rune[static_cast<size_t>(r)]) != r / runesPerSide) return;
    isFinished = 1;
}

void TMiniGameSeasons::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    if (isCross == 1) platform::drawImage(imageCross, layoutX(544), 259);
    for (int r = 0; r < numberOfRunes; ++r) {
        if (r == runeUp) continue;
        const TSlot& place = slot[static_cast<size_t>(rune[static_cast<size_t>(r)])];
        platform::drawImage(imageRune[static_cast<size_t>(r)], layoutX(place.posX), static_cast<float>(place.posY));
    }
    if (runeUp != -1)
        platform::drawImage(imageRune[static_cast<size_t>(runeUp)], static_cast<float>(platform::mouseX() - 29),
                            static_cast<float>(platform::mouseY() - 30));
    renderHelp();
}
