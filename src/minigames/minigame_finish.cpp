/*
 * Ends a puzzle through one shared path for solving and skipping. It first checks that no fade is
 * running and that the puzzle's logic row is still open. It then applies the completion table,
 * sets the fade globals that carry the player out, and opens whatever box, dialogue or notice the
 * row names.
 */
#include "minigames/minigame_finish.h"

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "gui/gui.h"
#include "menus/story.h"
#include "progress/game_logic.h"
#include "progress/minigame_completion.h"

namespace {

// A missing gameLogic or an out-of-range number counts as closed, so the call does nothing for it.
bool stillOpen(int number) {
    if (!gameLogic || number < 0 || number >= static_cast<int>(gameLogic->logicMinigame.size())) return false;
    return gameLogic->logicMinigame[static_cast<size_t>(number)].sceneOpen == 1;
}

}  // namespace

bool completeMinigameWhenDone(TGui& gui, int number, int isFinished) {
    if (isFinished != 1 && gui.isSkipButtonPressed != 1) return false;
    if (fadeState != 0 || !stillOpen(number)) return false;

    const MinigameCompletion done = applyMinigameCompletion(*gameLogic, number);
    if (!done.hasRow) return false;
    minigameToUnload = number;
    fadeTargetId = done.fadeTarget != -1 ? done.fadeTarget : gameLogic->previousScene;
    fadeTargetKind = 0;
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
    playEffect(&TGameSounds::soundWin);

    if (done.objectFoundBox != -1) {
        gui.showMsgBox(done.objectFoundBox);
        guiMode = 4;
    }
    if (done.dialogue != -1 && story) story->showDialog(done.dialogue);
    if (done.journalNotice) gui.showJournalNew();
    return true;
}
