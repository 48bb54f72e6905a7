// The interface's timers, once per frame after the input: the remark label, the
// panels' effects, the hover label with its animations, and the click spark.
#include "core/game_wide.h"
#include "gui/gui.h"

namespace {

// One step of a timed frame counter: it moves when the interval has passed and
// then remembers this frame's time, so it advances at most once per frame.
bool stepDue(float time, float& lastStep, float interval) {
    if (time <= lastStep + interval) return false;
    lastStep = time;
    return true;
}

// Advances a looping counter that goes back to 0 when it reaches `wrapAt`.
void stepLoop(float time, int& frame, float& lastStep, float interval, int wrapAt) {
    if (!stepDue(time, lastStep, interval)) return;
    frame += 1;
    if (frame == wrapAt) frame = 0;
}

}  // namespace

void TGui::update(float time, int mouseX, int mouseY) {
    if (blackLabelActive == 1) {
        if (time - static_cast<float>(blackLabelTimer) >= 1000.0f) {
            blackLabelSeconds -= 1.0f;
            blackLabelTimer = static_cast<int>(time);
        }
        if (blackLabelSeconds <= 0.0f) blackLabelActive = 0;
    }

    updateJournalSignal(time);
    updateCrystals(time);
    if (guiMode == 1) updateMapHover(mouseX, mouseY);

    if (insideInclusive(rectButtonMap, mouseX, mouseY)) flagUIAnimationName = "busola";
    else if (insideInclusive(rectButtonMenu, mouseX, mouseY)) flagUIAnimationName = "buttonmenu";
    else if (insideInclusive(rectButtonJournal, mouseX, mouseY)) flagUIAnimationName = "buttonjournal";
    else if (insideInclusive(rectCrystal, mouseX, mouseY)) flagUIAnimationName = "spincrystal";
    else if (insideInclusive(rectLeftArrow, mouseX, mouseY)) flagUIAnimationName = "leftarrow";
    else if (insideInclusive(rectRightArrow, mouseX, mouseY)) flagUIAnimationName = "rightarrow";
    else if (flagForceAnimation == 0) {
        // A journal animation forced by a new entry plays on even with the mouse elsewhere.
        flagUIAnimationName = "null";
        animBusolaCurrentFrame = animJournalCurrentFrame = 0;
        animButtonMenuCurrentFrame = animButtonHintCurrentFrame = 0;
        animBlueCrystalSpinCurrentFrame = animYellowCrystalSpinCurrentFrame = animMagentaCrystalSpinCurrentFrame = 0;
        flagJournalAnimationPlayed = 0;
    }

    stepHoverAnimations(time);

    if (flagCursorAnimation == 1 &&
        stepDue(time, animCursorSparkTotalTimeElapsed, animCursorSparkFrameTime)) {
        animCursorSparkCurrentFrame += 1;
        if (animCursorSparkCurrentFrame == animCursorSparkFrameMax - 1) {
            animCursorSparkCurrentFrame = 0;
            flagCursorAnimation = 0;
        }
    }
}

void TGui::stepHoverAnimations(float time) {
    if (flagUIAnimationName == "busola") {
        stepLoop(time, animBusolaCurrentFrame, animBusolaTotalTimeElapsed, animBusolaFrameTime,
                 animBusolaFrameMax - 1);
    } else if (flagUIAnimationName == "buttonjournal") {
        // The journal button plays once and holds its last frame.
        if (flagJournalAnimationPlayed == 0 &&
            stepDue(time, animJournalTotalTimeElapsed, animJournalFrameTime)) {
            animJournalCurrentFrame += 1;
            if (animJournalCurrentFrame >= animJournalFrameMax - 1) {
                animJournalCurrentFrame = animJournalFrameMax - 1;
                flagJournalAnimationPlayed = 1;
                flagForceAnimation = 0;
            }
        }
    } else if (flagUIAnimationName == "buttonmenu") {
        stepLoop(time, animButtonMenuCurrentFrame, animButtonMenuTotalTimeElapsed, animButtonMenuFrameTime,
                 animButtonMenuFrameMax - 1);
    } else if (flagUIAnimationName == "buttonhint") {
        stepLoop(time, animButtonHintCurrentFrame, animButtonHintTotalTimeElapsed, animButtonHintFrameTime,
                 animButtonHintFrameMax - 1);
        stepLoop(time, animButtonSkipCurrentFrame, animButtonSkipTotalTimeElapsed, animButtonSkipFrameTime,
                 animButtonSkipFrameMax - 1);
    } else if (flagUIAnimationName == "spincrystal") {
        stepLoop(time, animBlueCrystalSpinCurrentFrame, animBlueCrystalSpinTotalTimeElapsed,
                 animBlueCrystalSpinFrameTime, animBlueCrystalSpinFrameMax - 1);
        stepLoop(time, animYellowCrystalSpinCurrentFrame, animYellowCrystalSpinTotalTimeElapsed,
                 animYellowCrystalSpinFrameTime, animYellowCrystalSpinFrameMax - 1);
        stepLoop(time, animMagentaCrystalSpinCurrentFrame, animMagentaCrystalSpinTotalTimeElapsed,
                 animMagentaCrystalSpinFrameTime, animMagentaCrystalSpinFrameMax - 1);
    }
}
