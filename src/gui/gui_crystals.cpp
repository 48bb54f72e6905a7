// The crystal at the bottom right: the blue hint crystal charging in five steps
// and spent on a hint (a smoke puff over the spot, the picture of the place to
// go, or a flash over a hidden object), the yellow skip crystal of puzzles, and
// the magenta crystal that moves the player through time.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/texts.h"
#include "core/globals.h"
#include "gui/gui.h"
#include "gui/puzzle_back_area.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/hint_advice.h"
#include "scenes/scene.h"

namespace {

constexpr int fullCrystal = 5;
constexpr int timeTravelScene = 84;   // its crystal works only once the way back is open
constexpr int timeTravelFlag = 107;

float now() { return static_cast<float>(platform::millisecs()); }

// One charge step after each interval of play; at most one step per frame.
void charge(int& frame, float& lastStep, float time) {
    const float interval = gameLogic && gameLogic->dificulty == 1 ? 20000.0f : 10000.0f;
    if (frame < fullCrystal && time > lastStep + interval) {
        frame += 1;
        lastStep = time;
    }
}

// Whether the minigame on screen has had its missing object placed.
int minigameMayBePlayed() {
    if (!gameLogic) return 0;
    const int id = gameLogic->currentSceneID;
    if (id < 0 || id >= static_cast<int>(gameLogic->logicMinigame.size())) return 0;
    return gameLogic->logicMinigame[static_cast<size_t>(id)].sceneMayBePlayed;
}

}  // namespace

void TGui::pressCrystalInAdventure(TScene&, int mx, int my) {
    if (!insideStrict(rectCrystal, mx, my)) return;
    if (flagPlayHintAnimation == 1 || animBlueCrystalFillCurrentFrame != fullCrystal) {
        playEffect(&TGameSounds::soundWrong);
        platform::flushMouse();
        return;
    }
    emptyTheBlueCrystal();
    playEffect(&TGameSounds::soundHint);
    if (gameLogic) {
        const HintAdvice advice = adviseHint(*gameLogic);
        for (const std::string& line : advice.consoleLines) platform::print(line);
        if (advice.shows == HintShows::Puff) createSpoof(advice.spotX - screenOffsetX, advice.spotY);
        else if (advice.shows == HintShows::Destination) createHintSpoof(advice.destinationScene);
    }
    platform::flushMouse();
}

void TGui::pressCrystalInHiddenObjectScene(TScene&, int mx, int my) {
    if (!insideStrict(rectCrystal, mx, my)) return;
    // The press goes on to the hidden-object test, which flushes it.
    if (flagPlayHintAnimation == 1 || animBlueCrystalFillCurrentFrame != fullCrystal) {
        playEffect(&TGameSounds::soundWrong);
        return;
    }
    emptyTheBlueCrystal();
    playEffect(&TGameSounds::soundHint);
    const int entry = hiddenObjectToFlash(hiddenObjectList);
    if (entry < 0) return;
    const TGuiObject& object = hiddenObjectList[static_cast<size_t>(entry)];
    hintAnimationPosX = (object.posX - screenOffsetX) + object.width / 2 - 64;
    hintAnimationPosY = object.posY + object.height / 2 - 64;
    hintAnimationFrame = 0;
    animHintLastCheck = now();
    flagPlayHintAnimation = 1;
}

void TGui::pressCrystalInTimeScene(TScene& scene, int mx, int my) {
    if (!insideStrict(rectCrystal, mx, my) || !gameLogic) return;
    if (scene.sceneID == timeTravelScene && gameLogic->logicFlag[timeTravelFlag] != 1) return;
    fadeTargetId = scene.backInTime;
    fadeTargetKind = 0;
    fadeColor = 255;
    Globals::GetInstance()->resetTheFadeEffect();
    playEffect(&TGameSounds::soundPortal);
}

// The skip crystal and the "missing item" label of puzzles; true when the press ends
// the interface's handling.
bool TGui::pressCrystalInMinigame(int mx, int my) {
    const bool onCrystal = insideInclusive(rectCrystal, mx, my);
    if (minigameMayBePlayed() == 0) {
        // The press that leaves the puzzle takes the label along, or it would follow
        // the player into the scene.
        if (objectInHand == -1 && inPuzzleBackArea(mx, my)) {
            blackLabelActive = 0;
            return false;
        }
        if (objectInHand == -1 && (my < 608 || onCrystal)) {
            showMessage(remark::missingItemFirst);
            return true;
        }
        return false;
    }
    if (!onCrystal) return false;
    if (animYellowCrystalFillCurrentFrame == fullCrystal) isSkipButtonPressed = 1;
    else playEffect(&TGameSounds::soundWrong);
    platform::flushMouse();
    return true;
}

void TGui::updateCrystals(float time) {
    if (guiMode == 0) {
        charge(animBlueCrystalFillCurrentFrame, animBlueCrystalFillTotalTimeElapsed, time);
        charge(animYellowCrystalFillCurrentFrame, animYellowCrystalFillTotalTimeElapsed, time);
        if (flagPlayHintAnimation == 1 && time > animHintLastCheck + animHintFrameTime) {
            animHintLastCheck = time;
            hintAnimationFrame += 1;
            if (hintAnimationFrame >= 30) {
                hintAnimationFrame = 0;
                flagPlayHintAnimation = 0;
            }
        }
    }
    if (isSpoofPlaying == 1 && time > animSpoofLastChecked + animSpoofFrameTime) {
        animSpoofLastChecked = time;
        spoofFrame += 1;
        if (spoofFrame == 13) {
            spoofFrame = 0;
            isSpoofPlaying = 0;
        }
    }
    if (isHintSpoofPlaying == 1)
        for (TSpoofHintAnimation& puff : spoofHint) puff.rotation = (puff.rotation + 1) % 360;
}

void TGui::drawCrystalArea(int sceneType) {
    const bool hovered = flagUIAnimationName == "spincrystal";
    const bool blueFull = animBlueCrystalFillCurrentFrame == fullCrystal;
    if (sceneType == 0 || sceneType == 2) {
        platform::drawImage(animBlueCrystalFill, layoutX(1058), 654, animBlueCrystalFillCurrentFrame);
        if (hovered && blueFull)
            platform::drawImage(imageBlueCrystalSpin, layoutX(1058), 654, animBlueCrystalSpinCurrentFrame);
    } else if (sceneType == 3) {
        platform::drawImage(imageButtonTime, layoutX(1057), 735);
        platform::drawImage(imageMagentaCrystalSpin, layoutX(1058), 654, animMagentaCrystalSpinCurrentFrame);
    } else if (sceneType == 1) {
        if (minigameMayBePlayed() == 0) {
            platform::drawImage(animBlueCrystalFill, layoutX(1058), 654, animBlueCrystalFillCurrentFrame);
            if (hovered && blueFull)
                platform::drawImage(imageBlueCrystalSpin, layoutX(1058), 654, animBlueCrystalSpinCurrentFrame);
        } else {
            platform::drawImage(imageButtonSkip, layoutX(1057), 735);
            platform::drawImage(animYellowCrystalFill, layoutX(1058), 654, animYellowCrystalFillCurrentFrame);
            // The puzzle's button panel keeps to the right edge of the screen.
            platform::drawImage(imageMinigameButtons, static_cast<float>(1118 - 2 * screenOffsetX), 450);
            if (hovered && animYellowCrystalFillCurrentFrame == fullCrystal)
                platform::drawImage(imageYellowCrystalSpin, layoutX(1058), 654, animYellowCrystalSpinCurrentFrame);
        }
    }
}

void TGui::drawHintEffects() {
    if (isSpoofPlaying == 1) {
        platform::setColor(255, 255, 255);
        platform::setAlpha(1);
        platform::setBlend(platform::Blend::Light);
        guiAnimationSpoof.Draw(static_cast<float>(spoofPosX), static_cast<float>(spoofPosY), spoofFrame);
        platform::setBlend(platform::Blend::Alpha);
    }
    if (isHintSpoofPlaying == 1) {
        platform::setColor(255, 255, 255);
        platform::setBlend(platform::Blend::Alpha);
        platform::setAlpha(0.9f);
        for (const TSpoofHintAnimation& puff : spoofHint) {
            platform::setRotation(static_cast<float>(puff.rotation));
            platform::drawImage(imageHintSmoke, layoutX(puff.posX), static_cast<float>(puff.posY));
        }
        platform::setRotation(0);
        platform::setAlpha(1);
        platform::drawImage(imageHintScene, layoutX(370), 137);
    }
}

void TGui::drawHintFlash() {
    if (flagPlayHintAnimation != 1) return;
    platform::setBlend(platform::Blend::Alpha);
    guiAnimationHint.Draw(static_cast<float>(hintAnimationPosX), static_cast<float>(hintAnimationPosY),
                          hintAnimationFrame);
}
