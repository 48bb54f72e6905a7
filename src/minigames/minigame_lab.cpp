/*
 * Runs the laboratory bench in stages, with progress kept partly in gameLogic. While the bench is
 * unplayable, a click with the recipe or one of the three chemicals records that object and takes
 * it from the inventory; once all four are in, the row becomes playable. Next, two primaries
 * poured into the jar react for reactionMs and fill the mixed glass of their pair. Once green,
 * magenta and orange are all full, pouring them in that order makes the acid, and a click on the
 * acid solves the puzzle. paharSelectat carries the chosen glass between clicks.
 */
#include "minigames/minigame_lab.h"

#include "core/game_wide.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

const char* const folder = "graphics/levels/minigames/13/";
constexpr int minigameNumber = 13;
// These are indexes into pahar and glasses in table order: the primaries are 0 to 2 and the mixed
// colours 3 to 5, which the red-to-yellow and green-to-orange loops rely on.
constexpr int red = 0, blue = 1, yellow = 2, green = 3, magenta = 4, orange = 5;  // the glasses
constexpr int jarX = 594, jarY = 297;
constexpr int recipeX = 490, recipeY = 381;
constexpr int acidX = 692, acidY = 260;

struct GlassRow {
    int x, y, width, height;
    const char* color;
};

// The three primaries stand at the back of the bench, the three mixed colours in
// front. The orange glass reaches down to y 746: its press area is that tall.
constexpr std::array<GlassRow, TMiniGameLab::numberOfGlasses> glasses{{
    {603, 152, 80, 130, "red"},
    {660, 183, 79, 130, "blue"},
    {721, 164, 77, 133, "yellow"},
    {640, 373, 85, 147, "green"},
    {720, 373, 85, 147, "magenta"},
    {791, 373, 85, 373, "orange"},
}};

// The jar and acid areas use strict bounds, with their x edges following screenOffsetX as in
// TPahar::contains.
bool onJar(int x, int y) { return x > 591 - screenOffsetX && x < 659 - screenOffsetX && y > 287 && y < 391; }
bool onAcid(int x, int y) { return x > 685 - screenOffsetX && x < 768 - screenOffsetX && y > 252 && y < 414; }

TLogicScene& progressRow() { return gameLogic->logicMinigame[minigameNumber]; }

// The jar picture of a liquid poured first (0, 2, 4) or second (1, 3, 5); -1 none.
int jarPicture(const std::string& liquid, int second) {
    // For example, red poured first gives picture 0 and blue poured second gives 3. A mixed
    // colour's name or the "null" marker gives -1, which is not drawn.
    if (liquid == "red") return 0 + second;
    if (liquid == "blue") return 2 + second;
    if (liquid == "yellow") return 4 + second;
    return -1;
}

// The match ignores order, so red then blue and blue then red both give magenta.
bool isPair(const std::string& a, const std::string& b, const char* one, const char* other) {
    return (a == one && b == other) || (a == other && b == one);
}

void takeOutOfInventory(int object) { gameLogic->InvetoryObject[static_cast<size_t>(object)].taken = 0; }

}  // namespace

bool TPahar::contains(int x, int y) const {
    const int left = posX - screenOffsetX;
    return x > left && x < left + width && y > posY && y < posY + height;
}

void TMiniGameLab::reset() {
    // What was brought and an acid already made stay: reset only empties the jar
    // and the mixed colours.
    pahar[red].isFill = gameLogic->labChemicalRedUsed == 1 ? 1 : 0;
    pahar[blue].isFill = gameLogic->labChemicalBlueUsed == 1 ? 1 : 0;
    pahar[yellow].isFill = gameLogic->labChemicalYellowUsed == 1 ? 1 : 0;
    for (int i = green; i <= orange; ++i) pahar[static_cast<size_t>(i)].isFill = 0;
    // Once the acid exists, every glass is shown full, whatever the chemical flags say.
    if (gameLogic->labChemicalAcidFacut == 1)
        for (TPahar& glass : pahar) glass.isFill = 1;
    paharSelectat = -1;
    statusBorcan1 = "null";
    statusBorcan2 = "null";
    statusBorcan3 = notStarted;
    isMakingReaction = 0;
    timeLastCheck = 0;
    // cele3Facute goes back to 0 even when the mixed glasses stay full; react sets it again after
    // the next reaction.
    cele3Facute = 0;
}

// Glass positions come from the table on every entry, before reset fills the glasses from the
// saved flags.
void TMiniGameLab::init() {
    for (size_t i = 0; i < glasses.size(); ++i)
        pahar[i].init(glasses[i].x, glasses[i].y, glasses[i].width, glasses[i].height, glasses[i].color);
    reset();
    // isPlayable mirrors the row's flag, and supply raises both together.
    isPlayable = progressRow().sceneMayBePlayed == 1 ? 1 : 0;
    isFinished = 0;
    isAbandon = 0;
    showHelp = 0;
}

void TMiniGameLab::loadGraphics() {
    const std::string dir = folder;
    loadCommonGraphics("graphics/levels/minigame13.jpg", dir + "help.png");
    imageInstructions = loadMinigamePicture(dir + "hint_490_381.png", 0);
    for (size_t i = 0; i < imagePahar.size(); ++i) imagePahar[i] = loadMinigamePicture(dir + std::to_string(i) + ".png");
    for (size_t i = 0; i < imagePahar2.size(); ++i) {
        imagePahar2[i] = loadMinigamePicture(dir + "pahar" + std::to_string(i) + ".png");
        imageIcon[i] = loadMinigamePicture(dir + "icon" + std::to_string(i) + ".png");
    }
    imageAcid = loadMinigamePicture(dir + "acid_692_260.png", 0);
}

void TMiniGameLab::unloadGraphics() {
    TMiniGame::unloadGraphics();
    imageInstructions.reset();
    for (auto& image : imagePahar) image.reset();
    for (auto& image : imagePahar2) image.reset();
    for (auto& image : imageIcon) image.reset();
    imageAcid.reset();
}

void TMiniGameLab::checkInput(int x, int y, int held) {
    trackBackArea(x, y);
    if (!platform::mouseDown(1)) return;
    if (mouseOverAbandon == 1 && held == -1) {
        isAbandon = 1;
        return;
    }
    objectInHand = -1;
    // Before the bench is playable, a click only hands the held object to supply; nothing else,
    // help included, answers.
    if (isPlayable == 0) {
        supply(held);
        return;
    }
    if (progressRow().sceneMayBePlayed == 0) return;
    if (showHelp == 1) {
        showHelp = 0;
        return;
    }
    if (onHelpButton(x, y)) showHelp = 1;
    if (onResetButton(x, y)) reset();
    if (mouseOverAbandon == 1) isAbandon = 1;
    platform::print("before isMakingReaction");
    // Pouring while the jar reacts is ignored.
    if (isMakingReaction == 1) return;
    platform::print("after");
    const float now = static_cast<float>(platform::millisecs());
    // Once the acid exists, a click on it solves the puzzle, and the same click still goes on to
    // the stage handling below.
    if (gameLogic->labChemicalAcidFacut == 1) {
        platform::print("acid facut = 1");
        if (onAcid(x, y)) {
            platform::print("isFInished = 1");
            isFinished = 1;
        }
    }
    // cele3Facute picks the stage: mixing primaries until all three mixed glasses are full, and
    // the acid order after that.
    if (cele3Facute == 0) mix(x, y, now);
    else pourAcidSequence(x, y, now);
}

// The four objects the bench needs; each leaves the inventory bar once brought,
// and the bench becomes playable when the last one is in.
void TMiniGameLab::supply(int held) {
    // Any other held object, or none, records nothing and stays in the inventory.
    if (held == acidRecipe) {
        gameLogic->labChemicalHintUsed = 1;
    } else if (held == chemicalRed) {
        gameLogic->labChemicalRedUsed = 1;
        pahar[red].isFill = 1;
    } else if (held == chemicalBlue) {
        gameLogic->labChemicalBlueUsed = 1;
        pahar[blue].isFill = 1;
    } else if (held == chemicalYellow) {
        gameLogic->labChemicalYellowUsed = 1;
        pahar[yellow].isFill = 1;
    }
    if (held == acidRecipe || held == chemicalRed || held == chemicalBlue || held == chemicalYellow)
        takeOutOfInventory(held);
    // The items may come in any order; the bench opens on the click that brings the fourth.
    if (gameLogic->labChemicalHintUsed == 1 && gameLogic->labChemicalRedUsed == 1 &&
        gameLogic->labChemicalBlueUsed == 1 && gameLogic->labChemicalYellowUsed == 1) {
        isPlayable = 1;
        progressRow().sceneMayBePlayed = 1;
    }
}

// Two primaries into the jar; the second one starts the reaction.
void TMiniGameLab::mix(int x, int y, float now) {
    // A click on a filled primary picks it up, and where glasses overlap the last one in the loop
    // wins. A pick-up click away from the jar keeps the choice for the next click.
    for (int i = red; i <= yellow; ++i)
        if (pahar[static_cast<size_t>(i)].isFill == 1 && pahar[static_cast<size_t>(i)].contains(x, y)) paharSelectat = i;
    if (!onJar(x, y) || paharSelectat == -1) return;
    const std::string& liquid = pahar[static_cast<size_t>(paharSelectat)].color;
    // The string "null" marks an empty slot. Pouring the same primary twice fills both slots and
    // still starts a reaction, but no pair matches, so no glass fills.
    if (statusBorcan1 == "null") {
        statusBorcan1 = liquid;
    } else {
        statusBorcan2 = liquid;
        startReaction(now);
    }
    // The glass keeps its liquid; only the hand is emptied.
    paharSelectat = -1;
}

// Green, magenta, orange in that order; a wrong glass starts the order again.
void TMiniGameLab::pourAcidSequence(int x, int y, float now) {
    for (int i = green; i <= orange; ++i)
        if (pahar[static_cast<size_t>(i)].isFill == 1 && pahar[static_cast<size_t>(i)].contains(x, y)) paharSelectat = i;
    if (!onJar(x, y) || paharSelectat == -1) return;
    // A wrong first glass leaves the order still waiting for green, while a wrong second or third
    // glass sends it back to the start.
    if (statusBorcan3 == waitingForGreen) {
        if (paharSelectat == green) statusBorcan3 = waitingForMagenta;
    } else if (statusBorcan3 == waitingForMagenta) {
        statusBorcan3 = paharSelectat == magenta ? waitingForOrange : waitingForGreen;
    } else if (statusBorcan3 == waitingForOrange) {
        if (paharSelectat == orange) {
            statusBorcan3 = acidReacting;
            startReaction(now);
        } else {
            statusBorcan3 = waitingForGreen;
        }
    }
    paharSelectat = -1;
}

// The stamp comes from platform::millisecs, and update compares it with the time it is given.
void TMiniGameLab::startReaction(float now) {
    isMakingReaction = 1;
    timeLastCheck = now;
}

void TMiniGameLab::update(float time) {
    // React fires once per pour, on the first frame that comes more than reactionMs after the
    // stamp.
    if (isMakingReaction == 1 && time - timeLastCheck > static_cast<float>(reactionMs)) react();
}

// The jar has reacted for its second: the acid is made, or the pair gives its colour.
void TMiniGameLab::react() {
    platform::print(statusBorcan1);
    platform::print(statusBorcan2);
    // During the acid stage both jar slots hold "null", so none of the pair checks below matches.
    if (statusBorcan3 == acidReacting) {
        statusBorcan3 = notStarted;
        gameLogic->labChemicalAcidFacut = 1;
    }
    if (isPair(statusBorcan1, statusBorcan2, "red", "blue")) pahar[magenta].isFill = 1;
    if (isPair(statusBorcan1, statusBorcan2, "red", "yellow")) pahar[orange].isFill = 1;
    if (isPair(statusBorcan1, statusBorcan2, "blue", "yellow")) pahar[green].isFill = 1;
    isMakingReaction = 0;
    statusBorcan1 = "null";
    statusBorcan2 = "null";
    // The mixed glasses stay full after the acid is made, so this check passes again right away
    // and sets waitingForGreen anew.
    if (pahar[green].isFill == 1 && pahar[magenta].isFill == 1 && pahar[orange].isFill == 1) {
        cele3Facute = 1;
        statusBorcan3 = waitingForGreen;
    }
}

void TMiniGameLab::render() {
    startDrawing();
    platform::drawImage(imageBackground, layoutX(0), 0);
    if (gameLogic->labChemicalHintUsed == 1) platform::drawImage(imageInstructions, layoutX(recipeX), recipeY);
    for (int i = 0; i < numberOfGlasses; ++i) {
        const TPahar& glass = pahar[static_cast<size_t>(i)];
        if (glass.isFill != 1 || i == paharSelectat) continue;
        // The primaries are drawn twice over, which deepens their glass.
        const int times = i <= yellow ? 2 : 1;
        for (int k = 0; k < times; ++k)
            platform::drawImage(imagePahar2[static_cast<size_t>(i)], layoutX(glass.posX), static_cast<float>(glass.posY));
    }
    // Both slots are drawn over the jar: red then blue shows pictures 0 and 3 together.
    const int first = jarPicture(statusBorcan1, 0), second = jarPicture(statusBorcan2, 1);
    if (first != -1) platform::drawImage(imagePahar[static_cast<size_t>(first)], layoutX(jarX), jarY);
    if (second != -1) platform::drawImage(imagePahar[static_cast<size_t>(second)], layoutX(jarX), jarY);
    // During the acid order, the jar picture is indexed by statusBorcan3 itself whenever it lies
    // between waitingForMagenta and acidReacting.
    if (statusBorcan3 >= waitingForMagenta && statusBorcan3 <= acidReacting)
        platform::drawImage(imagePahar[static_cast<size_t>(statusBorcan3)], layoutX(jarX), jarY);
    if (gameLogic->labChemicalAcidFacut == 1) platform::drawImage(imageAcid, layoutX(acidX), acidY);
    renderHelp();
}

void TMiniGameLab::renderCursor() {
    // The chosen glass's icon follows the mouse while render leaves that glass off the bench, and
    // the base cursor is drawn after it, on top.
    if (paharSelectat != -1) {
        startDrawing();
        platform::drawImage(imageIcon[static_cast<size_t>(paharSelectat)], static_cast<float>(platform::mouseX()),
                            static_cast<float>(platform::mouseY()));
    }
    TMiniGame::renderCursor();
}
