// The journal: the book with the current objective on the left and one collected
// page on the right, paged with two arrows; and the new-entry signal, a particle
// trail flying to the journal button, the button's animation, a flash and a sound.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "gui/gui.h"
#include "gui/journal_text.h"
#include "gui/press_areas.h"
#include "platform/platform.h"
#include "progress/game_logic.h"

namespace {

struct MazePiece {
    int x, y;
};

// Where each maze piece sits on the maze page.
constexpr MazePiece mazePieces[9] = {{677, 180}, {806, 180}, {923, 181}, {677, 298}, {805, 300},
                                     {925, 303}, {678, 417}, {797, 418}, {926, 417}};
// Compared with the index into logicJournal, not with a page number; that entry's picture also
// gets the maze pieces drawn over it.
constexpr size_t mazePage = 6;
// Equal to the frame count of fxJournal.png loaded in loadGraphics, so the flash plays each frame
// once.
constexpr int newEntryFlashFrames = 44;

}  // namespace

void TGui::openJournal() {
    guiMode = 2;
    playEffect(&TGameSounds::soundOpenJournal);
    if (gameLogic) {
        // The book opens on the highest page collected.
        gameLogic->journalPageCurrent = 0;
        gameLogic->journalPageCollected = 0;
        for (const TLogicJournalPage& page : gameLogic->logicJournal) {
            if (page.taken != 1) continue;
            gameLogic->journalPageCollected += 1;
            if (page.pageNumber > gameLogic->journalPageCurrent) gameLogic->journalPageCurrent = page.pageNumber;
        }
    }
    platform::flushMouse();
}

void TGui::pressJournal(int x, int y) {
    // Closing is tested before the game logic check, so the book can always be shut.
    if (pressarea::journalClose.contains(x, y)) {
        guiMode = 0;
        platform::flushMouse();
        return;
    }
    if (!gameLogic) return;
    int& current = gameLogic->journalPageCurrent;
    if (pressarea::journalPageBack.contains(x, y)) {
        current -= 1;
        // The page-turn sound plays only when the page actually changed, not at either end.
        if (current < 0) current = 0;
        else playEffect(&TGameSounds::soundTurnPage);
        platform::flushMouse();
        return;
    }
    if (pressarea::journalPageOn.contains(x, y)) {
        current += 1;
        if (current > gameLogic->journalPageCollected - 1) current = gameLogic->journalPageCollected - 1;
        else playEffect(&TGameSounds::soundTurnPage);
        platform::flushMouse();
    }
}

void TGui::updateJournalSignal(float time) {
    if (guiParticle.isActive == 1) {
        guiParticle.update(time);
        // This branch runs only on the update in which the trail goes from active to inactive, so
        // the button animation and showJournalNew fire once per trail.
        if (guiParticle.isActive == 0) {
            // The trail has arrived: the button plays once even without the mouse over it,
            // from its first frame even when a hover has just played it (the force ends
            // only with that play).
            flagUIAnimationName = "buttonjournal";
            flagForceAnimation = 1;
            flagJournalAnimationPlayed = 0;
            animJournalCurrentFrame = 0;
            showJournalNew();
        }
    }
    // The flash advances only in play, so it pauses while an overlay is open, then stops and
    // rewinds after its frames.
    if (guiMode == 0 && flagNewEntryInJournalAnimation == 1) {
        newJournalAnimationFrame += 1;
        if (newJournalAnimationFrame >= newEntryFlashFrames) {
            newJournalAnimationFrame = 0;
            flagNewEntryInJournalAnimation = 0;
        }
    }
}

void TGui::drawJournalSignal() {
    if (guiParticle.isActive == 1) {
        platform::setBlend(platform::Blend::Light);
        platform::setColor(0, 127, 0);
        for (const TParticle& particle : guiParticle.particle) {
            if (particle.isActive != 1) continue;
            // alfa sets both opacity and scale, so a fading particle also shrinks.
            platform::setAlpha(particle.alfa);
            platform::setRotation(static_cast<float>(particle.rotation));
            platform::setScale(particle.alfa, particle.alfa);
            platform::drawImage(particle1, static_cast<float>(particle.posX), static_cast<float>(particle.posY));
        }
        // The defaults are restored so that later draws are not tinted, rotated or scaled.
        platform::setScale(1, 1);
        platform::setRotation(0);
        platform::setAlpha(1);
        platform::setColor(255, 255, 255);
        platform::setBlend(platform::Blend::Alpha);
    }
    if (flagNewEntryInJournalAnimation == 1) {
        platform::setColor(255, 255, 255);
        platform::setAlpha(1);
        platform::setBlend(platform::Blend::Light);
        guiAnimationJournal1.Draw(layoutX(120), 610, newJournalAnimationFrame);
        platform::setBlend(platform::Blend::Alpha);
    }
}

void TGui::drawJournal() {
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(imageJournalBig, layoutX(0), 0);
    if (!gameLogic) return;
    const TGameLogic& logic = *gameLogic;

    for (size_t i = 0; i < logic.logicJournal.size() && i < imageJournalPage.size(); ++i) {
        const TLogicJournalPage& page = logic.logicJournal[i];
        // Only the first entry whose pageNumber equals the current page is drawn, using the
        // picture at that entry's index.
        if (page.pageNumber != logic.journalPageCurrent) continue;
        platform::drawImage(imageJournalPage[i], layoutX(page.posX), static_cast<float>(page.posY));
        if (i == mazePage) {
            for (size_t k = 0; k < logic.journalMazeItem.size() && k < imageJournalPageMaze.size(); ++k)
                if (logic.journalMazeItem[k] == 1)
                    platform::drawImage(imageJournalPageMaze[k], layoutX(mazePieces[k].x),
                                        static_cast<float>(mazePieces[k].y));
        }
        if (page.character >= 0 && page.character < static_cast<int>(imageJournalCharacter.size()))
            platform::drawImage(imageJournalCharacter[static_cast<size_t>(page.character)], layoutX(478), 400);
        break;
    }

    platform::setColor(0, 0, 0);
    // Shows one-based page over count; for example, current 2 with 5 collected prints "3 / 5".
    platform::drawText(std::to_string(logic.journalPageCurrent + 1) + " / " + std::to_string(logic.journalPageCollected),
                       layoutX(839), 579);
    // Every active objective is wrapped into lines, and each is drawn from the same top position
    // in black.
    for (const TLogicObjective& objective : logic.logicObjective) {
        if (objective.isActive != 1) continue;
        const std::vector<std::string> lines =
            journaltext::lines(objective.descriptionLine, objective.numberOfLines, platform::textWidth);
        for (size_t j = 0; j < lines.size(); ++j)
            platform::drawText(lines[j], layoutX(journaltext::left),
                               static_cast<float>(journaltext::top + journaltext::lineStep * static_cast<int>(j)));
    }
    // White is restored for the draws that follow.
    platform::setColor(255, 255, 255);
}
