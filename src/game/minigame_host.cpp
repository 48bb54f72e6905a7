// The minigame host: makes the puzzles for each game, forwards input and frames
// to the one shown, and turns solving, skipping and leaving into fades.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "core/settings.h"
#include "game/game.h"
#include "gui/gui.h"
#include "menus/story.h"
#include "minigames/minigame.h"
#include "minigames/minigame_finish.h"
#include "minigames/minigame_table.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/minigame_completion.h"

namespace {

void fadeBackTo(int scene) {
    fadeTargetId = scene;
    fadeTargetKind = 0;
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
}

}  // namespace

void TGame::createMinigames() {
    for (size_t n = 0; n < minigames.size(); ++n) {
        const MinigameRow* row = minigameRow(static_cast<int>(n));
        minigames[n] = row ? std::shared_ptr<TMiniGame>(row->make()) : nullptr;
        minigameObjectPlaced[n] = 0;
        if (!minigames[n]) continue;
        minigames[n]->init();
        // A loaded game whose object is already in place has it out of the inventory.
        minigameObjectPlaced[n] = minigames[n]->checkHand();
    }
}

TMiniGame* TGame::minigame(int number) const {
    if (number < 0 || number >= static_cast<int>(minigames.size())) return nullptr;
    return minigames[static_cast<size_t>(number)].get();
}

void TGame::loadMinigame(int number) {
    if (TMiniGame* puzzle = minigame(number)) puzzle->loadGraphics();
}

void TGame::inputMiniGame(int number, int mouseX, int mouseY) {
    TMiniGame* puzzle = minigame(number);
    const MinigameRow* row = minigameRow(number);
    if (!puzzle || !row) return;
    puzzle->checkInput(mouseX, mouseY, objectInHand);
    if (row->placedObject != -1 && minigameObjectPlaced[static_cast<size_t>(number)] == 0 &&
        puzzle->checkHand() == 1) {
        minigameObjectPlaced[static_cast<size_t>(number)] = 1;
        if (row->placedObject < static_cast<int>(gameLogic->InvetoryObject.size()))
            gameLogic->InvetoryObject[static_cast<size_t>(row->placedObject)].taken = 0;
        if (row->hostEmptiesHand) objectInHand = -1;
    }
    // A press reaches a puzzle in exactly one frame.
    platform::flushMouse();
}

void TGame::updateMinigame(float time, int number) {
    TMiniGame* puzzle = minigame(number);
    if (!puzzle) return;
    puzzle->update(time);
    if (puzzle->isFinished == 1 || myGui->isSkipButtonPressed == 1) {
        completeMinigame(number);
        return;
    }
    if (puzzle->isAbandon == 1) {
        fadeBackTo(gameLogic->previousScene);
        puzzle->isAbandon = 0;
        puzzle->mouseOverAbandon = 0;
    }
}

void TGame::completeMinigame(int number) {
    // Solving and the skip crystal end a puzzle through the one path both share.
    completeMinigameWhenDone(*myGui, number, 1);
    // The crystal's press is spent; the next puzzle starts with an empty crystal anyway.
    myGui->isSkipButtonPressed = 0;
}

void TGame::renderMinigame(int number) {
    if (TMiniGame* puzzle = minigame(number)) puzzle->render();
}

void TGame::renderMinigameCursor(int number) {
    TMiniGame* puzzle = minigame(number);
    if (!puzzle) {
        myGui->flagNav = -1;
        return;
    }
    puzzle->renderCursor();
    myGui->flagNav = puzzle->mouseOverAbandon == 1 ? 2 : -1;
}

void TGame::clearMinigamesGraphics() {
    if (TMiniGame* puzzle = minigame(minigameToUnload)) puzzle->unloadGraphics();
    minigameToUnload = -1;
}
