/*
 * Holds what entering a scene does to the progress. forcedTable lists, per scene, the hidden
 * object each of up to four visits must list. entryEffects maps some adventure scenes to a
 * function that changes flags, objectives, hints and open scenes in *gameLogic and may start a
 * dialogue. The helpers dereference gameLogic without a check, so it must be set before any effect
 * runs. Most effects check a flag or an active objective first, so entering again does nothing
 * more.
 */
#include "game/scene_preparation.h"

#include <array>
#include <map>

#include "game/game.h"
#include "core/game_wide.h"
#include "core/texts.h"
#include "gui/gui.h"
#include "menus/story.h"
#include "progress/game_logic.h"

namespace {

struct ForcedObjects {
    int scene;
    std::array<int, 4> byVisit;  // -1: this visit forces nothing
};

// Only the first row with a scene counts; for scene 5, visit 1 forces object 1 and visit 3 forces
// nothing.
const ForcedObjects forcedTable[] = {
    {2, {28, 0, -1, -1}},  {5, {8, 1, 0, -1}},   {21, {1, 0, 2, -1}},  {29, {21, 0, 1, -1}},
    {31, {1, 2, 0, -1}},   {32, {0, 6, 1, -1}},  {44, {0, 36, -1, -1}}, {45, {0, 1, -1, -1}},
    {65, {0, 12, 13, 1}},  {72, {0, 1, -1, -1}}, {75, {0, -1, -1, -1}}, {78, {0, -1, -1, -1}},
};

TGameLogic& logic() { return *gameLogic; }

// "Objective a -> b": only when a is the active one.
void objective(TGame& game, int from, int to) {
    // Only the value 1 counts as active; otherwise nothing changes and no journal notice shows.
    if (logic().logicObjective[from].isActive != 1) return;
    logic().logicObjective[from].isActive = 0;
    logic().logicObjective[to].isActive = 1;
    game.myGui->showJournalNew();
}

constexpr int finalScene = 85, finalConversation = 30;

void dialogue(int id) {
    guiMode = 7;
    story->currentDialogID = id;
}

void hintOn(int step) { logic().logicHint[step].status = 1; }
void openScene(int scene) { logic().logicScene[scene].sceneOpen = 1; }
int& flag(int n) { return logic().logicFlag[n]; }

void enterDarkHouse(TGame& game) {
    // Flag 18 has three cases: 0 runs the first-entry block and sets it to 1; 2, while objective 1
    // is active, moves that objective to 2 and starts dialogue 6; any other value does nothing.
    if (flag(18) == 0) {
        flag(18) = 1;
        logic().logicHotspot[6].isActive = 1;
        logic().logicHotspot[8].isActive = 0;
        logic().logicHotspot[34].isActive = 0;
        hintOn(9);
        game.myGui->showMessage(remark::tooDark);
        // The page is numbered by the count of pages taken before it: with two taken, it gets
        // number 2.
        int pagesTaken = 0;
        for (const TLogicJournalPage& page : logic().logicJournal) pagesTaken += page.taken == 1;
        logic().logicJournal[3].taken = 1;
        logic().logicJournal[3].pageNumber = pagesTaken;
        game.myGui->showJournalNew();
        // Set directly, unlike objective(), so objective 1 becomes active whatever objective 0's
        // state.
        logic().logicObjective[0].isActive = 0;
        logic().logicObjective[1].isActive = 1;
    } else if (flag(18) == 2 && logic().logicObjective[1].isActive == 1) {
        objective(game, 1, 2);
        dialogue(6);
    }
}

using EntryEffect = void (*)(TGame&);

const std::map<int, EntryEffect> entryEffects = {
    {6, enterDarkHouse},
    {9, [](TGame& game) {
         // Flag 66 orders the two talks: entering scene 10 starts dialogue 12 and sets the flag to
         // 1, and only then does scene 9 start dialogue 16 and set it to 2.
         if (logic().tutorialTimeShow == 0) {
             game.myGui->showTutorial(7);
             logic().tutorialTimeShow = 1;
         }
         if (flag(66) == 1) {
             dialogue(16);
             flag(66) = 2;
         }
     }},
    {10, [](TGame&) {
         if (flag(66) == 0) {
             dialogue(12);
             flag(66) = 1;
         }
     }},
    {13, [](TGame& game) {
         if (logic().logicObjective[2].isActive == 1) {
             objective(game, 2, 3);
             hintOn(27);
         }
     }},
    {14, [](TGame&) {
         if (flag(67) == 0) {
             dialogue(18);
             flag(67) = 1;
         }
     }},
    {30, [](TGame&) { logic().mapLocation = 0; }},
    {41, [](TGame& game) {
         logic().mapLocation = 1;
         if (logic().logicObjective[10].isActive == 1) {
             objective(game, 10, 11);
             dialogue(26);
             hintOn(104);
             logic().musicProgress = 2;
         }
     }},
    {49, [](TGame&) {
         if (flag(44) == 0) {
             flag(44) = 1;
             openScene(2);
             hintOn(85);
         }
     }},
    {52, [](TGame& game) { objective(game, 11, 12); }},
    {54, [](TGame& game) { objective(game, 8, 9); }},
    {55, [](TGame& game) { objective(game, 12, 13); }},
    {57, [](TGame& game) { objective(game, 13, 14); }},
    {73, [](TGame&) {
         // Scene 45 is reopened only when it was visited before and is not open now.
         if (logic().logicScene[45].sceneOpen == 0 && logic().logicScene[45].sceneVisited == 1) openScene(45);
     }},
    {80, [](TGame&) {
         if (flag(101) == 0) {
             flag(101) = 1;
             openScene(5);
             openScene(31);
             hintOn(155);
         }
     }},
    {82, [](TGame&) {
         if (flag(102) == 0) {
             flag(102) = 1;
             openScene(29);
             openScene(65);
             hintOn(161);
         }
     }},
    {84, [](TGame& game) { objective(game, 18, 19); }},
    {finalScene, [](TGame&) { dialogue(finalConversation); }},
};

}  // namespace

int forcedHiddenObject(int sceneId, int visit) {
    // Visits outside 0 to 3, and scenes with no row, force nothing.
    if (visit < 0 || visit > 3) return -1;
    for (const ForcedObjects& row : forcedTable)
        if (row.scene == sceneId) return row.byVisit[static_cast<size_t>(visit)];
    return -1;
}

void applySceneEntryEffect(TGame& game, int sceneId) {
    auto it = entryEffects.find(sceneId);
    if (it != entryEffects.end()) it->second(game);
}

void reopenFinalConversation(int sceneId) {
    if (sceneId == finalScene) dialogue(finalConversation);
}
