// The interface's start values and the small requests other code makes of it:
// labels, message boxes, tutorial boxes, crystals and hint effects.
#include "gui/gui.h"

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/settings.h"
#include "gui/gui_pictures.h"
#include "progress/game_logic.h"

namespace {

// Top-left corners of the six inventory slots, all on the row y 683; init copies them into
// posSlot.
constexpr std::array<TVector2, TGui::numberOfSlots> slotPositions{
    {{372, 683}, {468, 683}, {561, 683}, {654, 683}, {749, 683}, {843, 683}}};

// One position per smoke puff, matched to spoofHint by index; drawHintEffects passes each x
// through layoutX.
constexpr std::array<TVector2, TGui::numberOfHintPuffs> hintPuffPositions{
    {{539, 225}, {450, 283}, {472, 382}, {543, 419}, {652, 436}, {586, 427}, {511, 403}, {494, 247}, {446, 331},
     {809, 364}, {592, 225}, {738, 249}, {720, 427}, {777, 403}, {831, 308}, {796, 240}, {721, 218}, {644, 207}}};

// The timestamps set with this are later compared with the frame time, for example in charge() and
// updateCrystals.
float now() { return static_cast<float>(platform::millisecs()); }

}  // namespace

// Edges are excluded. With rect.X 100, Width 50 and screenOffsetX 20, left is 80, so x from 81 to
// 129 hits and 80 or 130 does not.
bool insideStrict(const TRect& rect, int x, int y) {
    const int left = rect.X - screenOffsetX;
    return x > left && x < left + rect.Width && y > rect.Y && y < rect.Y + rect.Height;
}

// Every edge counts, so a rectangle of width 0 still matches its single column left.
bool insideInclusive(const TRect& rect, int x, int y) {
    const int left = rect.X - screenOffsetX;
    return x >= left && x <= left + rect.Width && y >= rect.Y && y <= rect.Y + rect.Height;
}

// The member pointer picks the sound within gameSounds; without settings the volume falls back to
// 10.
void playEffect(platform::SoundPtr TGameSounds::*which) {
    if (!gameSounds) return;
    gameSounds->playSoundOnChannel(gameSounds.get()->*which, settings ? settings->audioVolumeEffects : 10);
}

// Sets each animation's frame count and milliseconds per frame, then puts every frame counter back
// to 0.
void TGui::init() {
    animCursorSparkFrameMax = 14;
    animCursorSparkFrameTime = 15;
    animBusolaFrameMax = 54;
    animBusolaFrameTime = 60;
    animJournalFrameMax = 10;
    animJournalFrameTime = 40;
    animButtonMenuFrameMax = animButtonHintFrameMax = animButtonSkipFrameMax = 30;
    animButtonMenuFrameTime = animButtonHintFrameTime = animButtonSkipFrameTime = 20;
    animBlueCrystalSpinFrameMax = animYellowCrystalSpinFrameMax = animMagentaCrystalSpinFrameMax = 16;
    animBlueCrystalSpinFrameTime = animYellowCrystalSpinFrameTime = animMagentaCrystalSpinFrameTime = 80;
    animHintFrameTime = 20;
    animSpoofFrameTime = 50;

    animCursorSparkCurrentFrame = animBusolaCurrentFrame = animJournalCurrentFrame = 0;
    animButtonMenuCurrentFrame = animButtonHintCurrentFrame = animButtonSkipCurrentFrame = 0;
    animBlueCrystalSpinCurrentFrame = animYellowCrystalSpinCurrentFrame = animMagentaCrystalSpinCurrentFrame = 0;
    animBlueCrystalFillCurrentFrame = animYellowCrystalFillCurrentFrame = 0;
    // Both fill timers start now, so the first charge step waits a whole interval after init.
    animBlueCrystalFillTotalTimeElapsed = animYellowCrystalFillTotalTimeElapsed = now();

    // "null" means no hover glow; drawGui_base compares this name with "buttonmenu", "buttonhint"
    // and the arrows.
    flagUIAnimationName = "null";
    // -1 means no box is up; showMsgBox sets 0 and showTutorial sets 1.
    flagMsgType = -1;
    flagButtonOkPressed = -1;
    overlayAfterBox = 0;
    isSkipButtonPressed = 0;

    guiParticle = TParticleAnimation{};
    // Each puff gets its fixed place and a random starting angle; updateCrystals then turns each
    // one degree per frame.
    for (size_t i = 0; i < spoofHint.size(); ++i) {
        spoofHint[i].posX = hintPuffPositions[i].X;
        spoofHint[i].posY = hintPuffPositions[i].Y;
        spoofHint[i].rotation = platform::rand(0, 359);
    }
    posSlot = slotPositions;
    inventoryStart = 0;
    invetoryLabel = "";
}

void TGui::showMsgBox(int id) {
    // A dialogue or the journal opened by the same press goes behind the box
    // rather than being lost under it.
    if (guiMode == 2 || guiMode == 7) overlayAfterBox = guiMode;
    else if (guiMode != 4) overlayAfterBox = 0;
    // Type 0 is the object-found box and 0 means its OK is still awaited; guiMode is left
    // unchanged here, unlike in showTutorial. hideMsgBox puts all three back to -1.
    flagMsgType = 0;
    flagButtonOkPressed = 0;
    objectFoundIconId = id;
}

void TGui::hideMsgBox() {
    flagMsgType = -1;
    flagButtonOkPressed = -1;
    objectFoundIconId = -1;
}

// Unlike showMsgBox, this switches guiMode to 4 itself.
void TGui::showTutorial(int index) {
    flagMsgType = 1;
    currentTutorial = index;
    guiMode = 4;
}

// Any label already showing is replaced, and its three-second timer starts again from now.
void TGui::showMessage(const std::string& text) {
    textToDisplay = text;
    blackLabelSeconds = 3.0f;
    blackLabelActive = 1;
    blackLabelTimer = static_cast<int>(platform::millisecs());
}

// The new-entry animation restarts from frame 0 even when it is already playing.
void TGui::showJournalNew() {
    flagNewEntryInJournalAnimation = 1;
    newJournalAnimationFrame = 0;
    playEffect(&TGameSounds::soundAddNote);
}

// 0 refills the blue crystal to full (frame 5) and 1 empties the yellow one and clears a pending
// skip; any other value does nothing.
void TGui::resetCrystal(int which) {
    if (which == 0) {
        animBlueCrystalFillCurrentFrame = 5;
        animBlueCrystalFillTotalTimeElapsed = now();
    } else if (which == 1) {
        animYellowCrystalFillCurrentFrame = 0;
        animYellowCrystalFillTotalTimeElapsed = now();
        isSkipButtonPressed = 0;
    }
}

// Recharging starts over. At the 10000 ms interval, the five steps take just over 50 seconds of
// play.
void TGui::emptyTheBlueCrystal() {
    animBlueCrystalFillCurrentFrame = 0;
    animBlueCrystalFillTotalTimeElapsed = now();
}

// The animation's corner lies 64 pixels up and left of the point. updateCrystals ends it when
// spoofFrame reaches 13.
void TGui::createSpoof(int x, int y) {
    spoofPosX = x - 64;
    spoofPosY = y - 64;
    spoofFrame = 0;
    isSpoofPlaying = 1;
    animSpoofLastChecked = now();
}

// The picture's path is built from the scene id, for example hint/12.png. The puffs keep the
// angles they already have.
void TGui::createHintSpoof(int sceneId) {
    imageHintScene = platform::loadImage(guiPicture("hint/" + std::to_string(sceneId) + ".png"), defaultImageFlags);
    isHintSpoofPlaying = 1;
}
