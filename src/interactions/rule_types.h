#pragma once
// The shape of one adventure rule: which scene, what is held, where the press
// lands, what must hold in the progress record, and what happens, in order. The
// tables in use_rules.cpp and hand_rules.cpp are written with the small builders
// below so that a row reads like its line in the rule book.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/game_sounds.h"
#include "platform/text_mark.h"

namespace interactions {

// A click area in the 1280x768 layout: x1 < x < x2 and y1 < y < y2, all strict,
// with x shifted by screenOffsetX. `anywhere` matches every point; with
// `besideTheBar` every point but those on the interface bar.
struct Area {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool anywhere = false;
    bool besideTheBar = false;

    bool contains(int mouseX, int mouseY) const;
};

inline Area area(int x1, int x2, int y1, int y2) { return Area{x1, x2, y1, y2, false}; }
inline Area anywhere() { return Area{0, 0, 0, 0, true}; }
// For a remark about the scene: a press that takes an object out of the bar is
// not a press on the scene and must not be answered with it.
inline Area anywhereInTheScene() { return Area{0, 0, 0, 0, true, true}; }

// One test on the progress record. A row's conditions must all hold.
struct Condition {
    enum class Test {
        FlagIs,        // logicFlag[a] == value
        FlagIsNot,     // logicFlag[a] != value
        FlagAbove,     // logicFlag[a] > value
        AnyFlagIs,     // some logicFlag[a..b] == value
        AllFlagsAre,   // every logicFlag[a..b] == value
        HotspotIs,     // logicHotspot[a].isActive == value
        SceneOpenIs,   // logicScene[a].sceneOpen == value
        QuestAliveIs,  // logicObject[a].isAlive == value
    };
    Test test = Test::FlagIs;
    int a = 0;
    int b = 0;
    int value = 0;

    bool holds() const;
    // The flags this test reads (a set-complete row fires when one was just set).
    std::vector<int> flagsRead() const;
};
using Conditions = std::vector<Condition>;

inline Condition flag(int n, int value) { return {Condition::Test::FlagIs, n, n, value}; }
inline Condition flagIsNot(int n, int value) { return {Condition::Test::FlagIsNot, n, n, value}; }
inline Condition flagAbove(int n, int value) { return {Condition::Test::FlagAbove, n, n, value}; }
inline Condition anyFlag(int first, int last, int value) { return {Condition::Test::AnyFlagIs, first, last, value}; }
inline Condition allFlags(int first, int last, int value) { return {Condition::Test::AllFlagsAre, first, last, value}; }
inline Condition hotspotOn(int n) { return {Condition::Test::HotspotIs, n, n, 1}; }
inline Condition hotspotOff(int n) { return {Condition::Test::HotspotIs, n, n, 0}; }
inline Condition sceneClosed(int n) { return {Condition::Test::SceneOpenIs, n, n, 0}; }
inline Condition questPresent(int n) { return {Condition::Test::QuestAliveIs, n, n, 1}; }
inline Condition questGone(int n) { return {Condition::Test::QuestAliveIs, n, n, 0}; }

// One thing a rule does. `If` runs `then` when its conditions hold at that
// moment (after the effects before it), `otherwise` when they do not.
struct Effect {
    enum class Op {
        SetFlag,        // logicFlag[a] = b
        AddFlag,        // logicFlag[a] += b
        TurnDial,       // logicFlag[a] + 1, back to 0 at b
        Consume,        // the held object leaves the hand and the inventory
        Keep,           // the held object goes back to the bar
        QuestObject,    // logicObject[a].isAlive = b
        Hotspot,        // logicHotspot[a].isActive = b
        Hint,           // logicHint[a].status = 1
        ObjectHint,     // gameLogic.updateTheHintSystem(a)
        OpenScene,      // logicScene[a].sceneOpen = b
        OpenMinigame,   // logicMinigame[a].sceneOpen = 1
        Objective,      // objective a off, b on, the journal signals it
        Sound,          // one of the game's effects
        Puff,           // a smoke puff at layout (a, b)
        Box,            // inventory object a found: the box, into the bar
        Message,        // the remark label
        Dialogue,       // the dialogue from line a
        DialogueOverlay,// the dialogue overlay on the story's current line
        Back,           // a black fade back to the previous scene
        Flush,          // the press is used up
        Stop,           // nothing after this in the click
        MazePiece,      // maze piece a, hint b; trail from (c, d), or the object's centre when c < 0
        JournalPages,   // pages a (and b when b >= 0); `then` runs before the journal opens
        Explosion,      // the scene's explosion
        If,
    };
    Op op = Op::Flush;
    int a = 0, b = 0, c = 0, d = 0;
    std::string text;
    platform::SoundPtr TGameSounds::*sound = nullptr;
    Conditions when;
    std::vector<Effect> then;
    std::vector<Effect> otherwise;
};
using Effects = std::vector<Effect>;

inline Effect effect(Effect::Op op, int a = 0, int b = 0, int c = 0, int d = 0) {
    Effect e;
    e.op = op;
    e.a = a;
    e.b = b;
    e.c = c;
    e.d = d;
    return e;
}

inline Effect setFlag(int n, int value) { return effect(Effect::Op::SetFlag, n, value); }
inline Effect addToFlag(int n, int delta) { return effect(Effect::Op::AddFlag, n, delta); }
inline Effect turnDial(int n) { return effect(Effect::Op::TurnDial, n, 10); }
inline Effect consumed() { return effect(Effect::Op::Consume); }
inline Effect kept() { return effect(Effect::Op::Keep); }
inline Effect qo(int n) { return effect(Effect::Op::QuestObject, n, 1); }
inline Effect hsOff(int n) { return effect(Effect::Op::Hotspot, n, 0); }
inline Effect hsOn(int n) { return effect(Effect::Op::Hotspot, n, 1); }
inline Effect hint(int n) { return effect(Effect::Op::Hint, n); }
inline Effect objectHint(int inventoryObject) { return effect(Effect::Op::ObjectHint, inventoryObject); }
inline Effect openScene(int n) { return effect(Effect::Op::OpenScene, n, 1); }
inline Effect closeScene(int n) { return effect(Effect::Op::OpenScene, n, 0); }
inline Effect openMinigame(int n) { return effect(Effect::Op::OpenMinigame, n); }
inline Effect objective(int from, int to) { return effect(Effect::Op::Objective, from, to); }
inline Effect sound(platform::SoundPtr TGameSounds::*which) {
    Effect e = effect(Effect::Op::Sound);
    e.sound = which;
    return e;
}
inline Effect puff(int x, int y) { return effect(Effect::Op::Puff, x, y); }
inline Effect box(int inventoryObject) { return effect(Effect::Op::Box, inventoryObject); }
inline Effect message(const char* text) {
    Effect e = effect(Effect::Op::Message);
    e.text = text;
    return e;
}
inline Effect dialogue(int line) { return effect(Effect::Op::Dialogue, line); }
inline Effect dialogueOverlay() { return effect(Effect::Op::DialogueOverlay); }
inline Effect back() { return effect(Effect::Op::Back); }
inline Effect flush() { return effect(Effect::Op::Flush); }
inline Effect stop() { return effect(Effect::Op::Stop); }
inline Effect mazePiece(int piece, int hintStep) { return effect(Effect::Op::MazePiece, piece, hintStep, -1, -1); }
inline Effect mazePieceFrom(int piece, int hintStep, int x, int y) {
    return effect(Effect::Op::MazePiece, piece, hintStep, x, y);
}
inline Effect journalPage(int page, Effects beforeItOpens = {}) {
    Effect e = effect(Effect::Op::JournalPages, page, -1);
    e.then = std::move(beforeItOpens);
    return e;
}
inline Effect journalPages(int first, int second) { return effect(Effect::Op::JournalPages, first, second); }
inline Effect explosion() { return effect(Effect::Op::Explosion); }
inline Effect when(Conditions conditions, Effects then, Effects otherwise = {}) {
    Effect e = effect(Effect::Op::If);
    e.when = std::move(conditions);
    e.then = std::move(then);
    e.otherwise = std::move(otherwise);
    return e;
}

// What a row of the object table asks of the hand.
enum class Holding {
    Object,       // one of `objects` is on the cursor
    AnyObject,    // something is still on the cursor
    SetComplete,  // a row of the scene has just set a flag of the conditions, and all hold
    HeldAtPress,  // one of `objects` was on the cursor when the press began (never releases it)
};

// A row of the table of inventory objects used on the scenes.
struct UseRule {
    int scene = 0;
    Holding holding = Holding::Object;
    std::vector<int> objects;
    Area where;
    Conditions conditions;
    Effects effects;
};

// A row of the table of empty-hand clicks.
struct HandRule {
    const char* order = "";
    int scene = 0;
    Area where;
    Conditions conditions;
    Effects effects;
};

// What taking a particular quest object does besides the usual pickup.
struct PickupRule {
    int questObject = 0;
    Effects before;  // before it is removed and given; a Stop refuses the pickup
    Effects after;   // after the hint update
};

// The tables, in the order their rows are tried.
const std::vector<UseRule>& useRules();
const std::vector<HandRule>& handRules();
const std::vector<PickupRule>& pickupRules();

// Every flag the conditions read.
std::vector<int> flagsRead(const Conditions& conditions);

}  // namespace interactions
