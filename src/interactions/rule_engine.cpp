// The conditions and effects of the rule tables, carried out on the progress
// record. A number outside a table (a short table from an old save) is skipped
// rather than read or written out of bounds.
#include "interactions/rule_engine.h"

#include "core/game_wide.h"
#include "core/globals.h"
#include "gui/gui.h"
#include "interactions/interactions.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/table_access.h"
#include "scenes/scene.h"

namespace interactions {

namespace {

// Assumes gameLogic is set; checkClickInScene and checkMazeMaps return early when it is not.
TGameLogic& logic() { return *gameLogic; }

int* flagRow(int n) { return rowAt(logic().logicFlag, logic().numberOfLogicFlags, n); }
// A flag outside the table reads as 0, so flag(n, 0) holds for it and flagIsNot(n, 0) fails.
int flagValue(int n) {
    const int* value = flagRow(n);
    return value ? *value : 0;
}

// The number goes into flagsSet even when there is no slot, so a SetComplete row can still fire on
// it.
void writeFlag(int n, int value, Press& press) {
    if (int* slot = flagRow(n)) *slot = value;
    press.flagsSet.insert(n);
}

void setQuestObject(int n, int alive) {
    if (TLogicObjects* row = rowAt(logic().logicObject, logic().numberOfLogicObjects, n)) row->isAlive = alive;
}

void setHotspot(int n, int active) {
    if (TLogicHotspot* row = rowAt(logic().logicHotspot, logic().numberOfLogicHotspots, n)) row->isActive = active;
}

void setTaken(int object, int taken) {
    if (TInventoryObject* row = rowAt(logic().InvetoryObject, logic().numberOfInventoryObjects, object))
        row->taken = taken;
}

void setObjective(int n, int active) {
    if (TLogicObjective* row = rowAt(logic().logicObjective, logic().numberOfObjectives, n)) row->isActive = active;
}

void playSound(platform::SoundPtr TGameSounds::*which) { playEffect(which); }

// Where the trail of a journal piece starts: the centre of the quest object taken.
void objectCentre(const Press& press, int& x, int& y) {
    // Falls back to the press point when no quest object is being taken, as in an object-table
    // row.
    x = press.mouseX;
    y = press.mouseY;
    if (!press.object) return;
    x = press.object->PosX - screenOffsetX + press.object->imgWidth / 2;
    y = press.object->PosY + press.object->imgHeight / 2;
}

void runOne(const Effect& e, Press& press) {
    using Op = Effect::Op;
    switch (e.op) {
    case Op::SetFlag: writeFlag(e.a, e.b, press); break;
    case Op::AddFlag: writeFlag(e.a, flagValue(e.a) + e.b, press); break;
    case Op::TurnDial: {
        // For turnDial, b is 10: a dial at 9 goes to 0, and one at 4 goes to 5.
        const int next = flagValue(e.a) + 1;
        writeFlag(e.a, next == e.b ? 0 : next, press);
        break;
    }
    case Op::Consume:
        // The object of the press, also when an earlier effect of the row released it.
        setTaken(press.heldAtPress, 0);
        objectInHand = -1;
        break;
    case Op::Keep: objectInHand = -1; break;
    case Op::QuestObject: setQuestObject(e.a, e.b); break;
    case Op::Hotspot: setHotspot(e.a, e.b); break;
    case Op::Hint: logic().markHintDone(e.a); break;
    case Op::ObjectHint: logic().updateTheHintSystem(e.a); break;
    case Op::OpenScene:
        if (TLogicScene* row = rowAt(logic().logicScene, logic().numberOfLogicScenes, e.a)) row->sceneOpen = e.b;
        break;
    case Op::OpenMinigame:
        if (TLogicScene* row = rowAt(logic().logicMinigame, logic().numberOfLogicMinigames, e.a)) row->sceneOpen = 1;
        break;
    case Op::Objective:
        setObjective(e.a, 0);
        setObjective(e.b, 1);
        press.gui.showJournalNew();
        break;
    case Op::Sound: playSound(e.sound); break;
    // a is a layout x and is shifted here by screenOffsetX; b is used as it is.
    case Op::Puff: press.gui.createSpoof(e.a - screenOffsetX, e.b); break;
    case Op::Box:
        press.gui.showMsgBox(e.a);
        setTaken(e.a, 1);
        // This is the mode of the object-found box, the same value takeQuestObject sets.
        // checkClickInScene ignores presses while guiMode is not 0.
        guiMode = 4;
        break;
    case Op::Message: press.gui.showMessage(e.text); break;
    // The dialogue and the journal wait for an object-found box of the same press.
    case Op::Dialogue:
        // With no story, the line is left unchanged and only the overlay opens.
        if (story) story->currentDialogID = e.a;
        press.gui.openOverlay(7);
        break;
    case Op::DialogueOverlay: press.gui.openOverlay(7); break;
    case Op::Back:
        fadeTargetId = logic().previousScene;
        fadeTargetKind = 0;
        fadeColor = 0;
        Globals::GetInstance()->resetTheFadeEffect();
        break;
    case Op::Flush: platform::flushMouse(); break;
    case Op::Stop: press.stopped = true; break;
    case Op::MazePiece: {
        // The mazePiece builder passes c = -1, so the trail starts at the taken object's centre.
        // mazePieceFrom gives a layout point instead, shifted in the same way as a Puff.
        int x = e.c - screenOffsetX, y = e.d;
        if (e.c < 0) objectCentre(press, x, y);
        addMazePiece(e.a, e.b);
        press.gui.guiParticle.make(static_cast<float>(x), static_cast<float>(y));
        playSound(&TGameSounds::soundAddNote);
        break;
    }
    case Op::JournalPages: addJournalPages(e.a, e.b, press, e.then); break;
    case Op::Explosion: press.scene.createExplosion(); break;
    // The conditions are read now, after the effects before this one. A Stop inside the branch
    // also ends the outer run, because run checks press.stopped before each effect.
    case Op::If: run(allHold(e.when) ? e.then : e.otherwise, press); break;
    }
}

int countTakenPages() {
    // Counts over every row of logicJournal, not only the first numberOfLogicPages.
    int count = 0;
    for (const TLogicJournalPage& page : logic().logicJournal)
        if (page.taken == 1) ++count;
    return count;
}

TLogicJournalPage* page(int n) { return rowAt(logic().logicJournal, logic().numberOfLogicPages, n); }

}  // namespace

// With besideTheBar, the bar rectangle includes its left and top edges and excludes its right
// edge. With screenOffsetX at 0, a press at (500, 600) lies on the bar and is refused, while one
// at (500, 584) is accepted. Ordinary areas are strict on all four sides.
bool Area::contains(int mouseX, int mouseY) const {
    constexpr int barLeft = 109, barRight = 1171, barTop = 585;
    if (anywhere && besideTheBar)
        return !(mouseY >= barTop && mouseX >= barLeft - screenOffsetX && mouseX < barRight - screenOffsetX);
    if (anywhere) return true;
    return mouseX > x1 - screenOffsetX && mouseX < x2 - screenOffsetX && mouseY > y1 && mouseY < y2;
}

// A row missing from the hotspot, scene or object table fails every test, including a test for 0.
// A missing flag, by contrast, reads as 0.
bool Condition::holds() const {
    switch (test) {
    case Test::FlagIs: return flagValue(a) == value;
    case Test::FlagIsNot: return flagValue(a) != value;
    case Test::FlagAbove: return flagValue(a) > value;
    case Test::AnyFlagIs:
        for (int n = a; n <= b; ++n)
            if (flagValue(n) == value) return true;
        return false;
    case Test::AllFlagsAre:
        for (int n = a; n <= b; ++n)
            if (flagValue(n) != value) return false;
        return true;
    case Test::HotspotIs: {
        const TLogicHotspot* row = rowAt(logic().logicHotspot, logic().numberOfLogicHotspots, a);
        return row && row->isActive == value;
    }
    case Test::SceneOpenIs: {
        const TLogicScene* row = rowAt(logic().logicScene, logic().numberOfLogicScenes, a);
        return row && row->sceneOpen == value;
    }
    case Test::QuestAliveIs: {
        const TLogicObjects* row = rowAt(logic().logicObject, logic().numberOfLogicObjects, a);
        return row && row->isAlive == value;
    }
    }
    return false;
}

// Single-flag tests have a == b and give one flag, and range tests give every flag from a to b.
// Hotspot, scene and quest tests give none, so they never let a SetComplete row fire.
std::vector<int> Condition::flagsRead() const {
    std::vector<int> flags;
    if (test == Test::FlagIs || test == Test::FlagIsNot || test == Test::FlagAbove || test == Test::AnyFlagIs ||
        test == Test::AllFlagsAre)
        for (int n = a; n <= b; ++n) flags.push_back(n);
    return flags;
}

std::vector<int> flagsRead(const Conditions& conditions) {
    std::vector<int> flags;
    for (const Condition& c : conditions)
        for (int n : c.flagsRead()) flags.push_back(n);
    return flags;
}

bool allHold(const Conditions& conditions) {
    for (const Condition& c : conditions)
        if (!c.holds()) return false;
    return true;
}

void run(const Effects& effects, Press& press) {
    // Once press.stopped is set, nothing more runs, and a press that is already stopped runs
    // nothing at all.
    for (const Effect& e : effects) {
        if (press.stopped) return;
        runOne(e, press);
    }
}

// Page numbers come from the count taken before either page is marked: with three pages taken,
// first gets 3 and second gets 4. The current page then becomes the highest number among the taken
// pages. beforeItOpens runs after this bookkeeping but before overlay 2 opens, so its effects,
// such as the objective in pickup row 22, are in place when the journal shows.
void addJournalPages(int first, int second, Press& press, const Effects& beforeItOpens) {
    // Pages are numbered in the order they are found, from 0.
    const int count = countTakenPages();
    if (TLogicJournalPage* p = page(first)) {
        p->taken = 1;
        p->pageNumber = count;
    }
    if (second >= 0)
        if (TLogicJournalPage* p = page(second)) {
            p->taken = 1;
            p->pageNumber = count + 1;
        }
    int x = 0, y = 0;
    objectCentre(press, x, y);
    press.gui.guiParticle.make(static_cast<float>(x), static_cast<float>(y));
    playSound(&TGameSounds::soundAddNote);
    // The journal opens on the newest page.
    logic().journalPageCollected = 0;
    logic().journalPageCurrent = 0;
    for (const TLogicJournalPage& taken : logic().logicJournal) {
        if (taken.taken != 1) continue;
        logic().journalPageCollected += 1;
        if (taken.pageNumber > logic().journalPageCurrent) logic().journalPageCurrent = taken.pageNumber;
    }
    run(beforeItOpens, press);
    press.gui.openOverlay(2);
}

// The first piece found marks page 6 as taken at the next page number and does not test the set;
// each later piece calls checkMazeMaps. If page 6 has no row, every piece takes the second path. A
// piece number outside journalMazeItem still marks the hint step.
void addMazePiece(int piece, int hintStep) {
    // The nine pieces together are journal page 6, made by the first one found.
    constexpr int mazePage = 6;
    logic().markHintDone(hintStep);
    const bool inRange = piece >= 0 && piece < static_cast<int>(logic().journalMazeItem.size());
    TLogicJournalPage* mazeMap = page(mazePage);
    if (mazeMap && mazeMap->taken != 1) {
        const int count = countTakenPages();
        if (inRange) logic().journalMazeItem[piece] = 1;
        mazeMap->taken = 1;
        mazeMap->pageNumber = count;
    } else {
        if (inRange) logic().journalMazeItem[piece] = 1;
        checkMazeMaps();
    }
}

// Needs at least nine entries, all nonzero. Flag 46 is written directly, not through a Press, so
// it never enters any flagsSet. Calling this again after the set is complete repeats every step,
// including guiMode 7 and dialogue 20.
void checkMazeMaps() {
    if (!gameLogic) return;
    if (logic().journalMazeItem.size() < 9) return;
    for (int i = 0; i < 9; ++i)
        if (logic().journalMazeItem[i] == 0) return;
    if (int* slot = flagRow(46)) *slot = 1;
    if (TLogicScene* row = rowAt(logic().logicScene, logic().numberOfLogicScenes, 48)) row->sceneOpen = 1;
    setHotspot(11, 0);
    setObjective(4, 0);
    setObjective(5, 1);
    guiMode = 7;
    if (story) story->currentDialogID = 20;
}

}  // namespace interactions
