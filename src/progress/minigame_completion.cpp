// The minigame completion rows and how a row changes the progress record.

#include "progress/minigame_completion.h"

#include "progress/game_logic.h"
#include "progress/table_access.h"

namespace {

using K = CompletionEffectKind;

// Each helper builds one effect for the table. Only flag and objective fill the second value; the
// others leave b at 0, which applyEffect does not read for them.
CompletionEffect openScene(int scene) { return {K::OpenScene, scene}; }
CompletionEffect closeMinigame(int minigame) { return {K::CloseMinigame, minigame}; }
CompletionEffect flag(int n, int value) { return {K::Flag, n, value}; }
CompletionEffect qo(int questObject) { return {K::QuestObject, questObject}; }
CompletionEffect hsOff(int hotspot) { return {K::HotspotOff, hotspot}; }
CompletionEffect hint(int step) { return {K::Hint, step}; }
CompletionEffect box(int object) { return {K::Box, object}; }
CompletionEffect dialogue(int id) { return {K::Dialogue, id}; }
CompletionEffect objective(int from, int to) { return {K::Objective, from, to}; }
CompletionEffect fadeTo(int scene) { return {K::FadeTo, scene}; }

}  // namespace

// The table is built on the first call and kept for the run, so every call returns the same
// vector. Minigame 4 has no row. Rows 9 and 13 open no scene: they only close the minigame, mark a
// hint step and hand an object to the box.
const std::vector<MinigameCompletionRow>& minigameCompletionTable() {
    static const std::vector<MinigameCompletionRow> table = {
        {0, {openScene(6), closeMinigame(0), hsOff(2), flag(19, 1), hint(8)}},
        {1, {openScene(37), closeMinigame(1), flag(28, 1), hint(50)}},
        {2, {closeMinigame(2), flag(3, 1), openScene(3), hsOff(1), hint(3)}},
        {3, {closeMinigame(3), flag(38, 1), qo(28), hsOff(38), hint(54)}},
        // Flag 18 = 2: the house's power is back.
        {5, {closeMinigame(5), flag(18, 2), openScene(7), openScene(8), openScene(25),
             openScene(34), hint(14), dialogue(4)}},
        {6, {closeMinigame(6), openScene(79), hint(153), objective(16, 17), flag(109, 1)}},
        {7, {closeMinigame(7), hint(93), objective(6, 7), openScene(65)}},
        {8, {closeMinigame(8), flag(72, 1), qo(56)}},
        {9, {closeMinigame(9), hint(120), box(62)}},  // Ring Handle
        {10, {hint(147), closeMinigame(10), openScene(75), flag(90, 0), hsOff(57)}},
        {11, {closeMinigame(11), openScene(76), flag(91, 1), hint(149)}},
        {12, {closeMinigame(12), openScene(83), hint(158), fadeTo(83)}},
        {13, {closeMinigame(13), hint(170), box(95)}},  // Acid
    };
    return table;
}

namespace {

// A progress effect writes into a table only when rowAt yields a row for the index; otherwise it
// changes nothing there. Dialogue and FadeTo touch no table and only fill the result for the host.
void applyEffect(TGameLogic& g, const CompletionEffect& effect, MinigameCompletion& result) {
    switch (effect.kind) {
    case K::OpenScene:
        if (TLogicScene* row = rowAt(g.logicScene, g.numberOfLogicScenes, effect.a)) row->sceneOpen = 1;
        break;
    case K::CloseMinigame:
        // Minigames are kept as scene rows in their own table, so closing one clears the same
        // sceneOpen field that opening a scene sets.
        if (TLogicScene* row = rowAt(g.logicMinigame, g.numberOfLogicMinigames, effect.a))
            row->sceneOpen = 0;
        break;
    case K::Flag:
        if (int* value = rowAt(g.logicFlag, g.numberOfLogicFlags, effect.a)) *value = effect.b;
        break;
    case K::QuestObject:
        if (TLogicObjects* row = rowAt(g.logicObject, g.numberOfLogicObjects, effect.a)) row->isAlive = 1;
        break;
    case K::HotspotOff:
        if (TLogicHotspot* row = rowAt(g.logicHotspot, g.numberOfLogicHotspots, effect.a))
            row->isActive = 0;
        break;
    case K::Hint:
        g.markHintDone(effect.a);
        break;
    // Row 9, for example, marks inventory object 62 taken and sets objectFoundBox to 62 for the
    // host.
    case K::Box:
        if (TInventoryObject* row = rowAt(g.InvetoryObject, g.numberOfInventoryObjects, effect.a))
            row->taken = 1;
        result.objectFoundBox = effect.a;
        break;
    case K::Dialogue:
        result.dialogue = effect.a;
        break;
    // Row 6 deactivates objective 16 and activates 17. Each end is looked up on its own, and the
    // journal notice is requested in either case.
    case K::Objective:
        if (TLogicObjective* from = rowAt(g.logicObjective, g.numberOfObjectives, effect.a))
            from->isActive = 0;
        if (TLogicObjective* to = rowAt(g.logicObjective, g.numberOfObjectives, effect.b))
            to->isActive = 1;
        result.journalNotice = true;
        break;
    case K::FadeTo:
        result.fadeTarget = effect.a;
        break;
    }
}

}  // namespace

// Only the first row with this minigame number is applied, then the search stops. A number without
// a row returns the defaults with hasRow false. Effects run in row order, so row 10 marks its hint
// step before the minigame closes. A later Box, Dialogue or FadeTo in the same row would replace
// an earlier one's value in the result.
MinigameCompletion applyMinigameCompletion(TGameLogic& gameLogic, int minigame) {
    MinigameCompletion result;
    for (const MinigameCompletionRow& row : minigameCompletionTable()) {
        if (row.minigame != minigame) continue;
        result.hasRow = true;
        for (const CompletionEffect& effect : row.effects) applyEffect(gameLogic, effect, result);
        break;
    }
    return result;
}
