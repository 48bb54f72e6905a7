// `rules`: lists the adventure rule tables and the walkthrough as plain lines,
// for the world checker, which proves that every rule's area lies on something
// the scene shows and that the object it needs can be in hand by then.
//
//   use    SCENE HOLDING OBJECTS AREA HINTS QUEST_OBJECTS BOXES
//   hand   ORDER SCENE AREA HINTS QUEST_OBJECTS BOXES
//   pickup QUEST_OBJECT HINTS QUEST_OBJECTS BOXES
//   step   STEP OBJECT SCENE
//   reward minigame|search NUMBER HINTS QUEST_OBJECTS BOXES
//
// Fields are separated by tabs; lists by commas ("-" when empty); AREA is
// "x1,x2,y1,y2" or "anywhere".

#include <cstdio>
#include <string>
#include <vector>

#include "interactions/rule_types.h"
#include "progress/hint_walkthrough.h"
#include "progress/minigame_completion.h"
#include "progress/scene_completion.h"
#include "tool_command.h"

namespace {

using namespace interactions;

struct Collected {
    std::vector<int> hints, questObjects, boxes;
};

void collect(const Effects& effects, Collected& out) {
    for (const Effect& e : effects) {
        if (e.op == Effect::Op::Hint) out.hints.push_back(e.a);
        if (e.op == Effect::Op::MazePiece) out.hints.push_back(e.b);  // the piece's own step
        if (e.op == Effect::Op::QuestObject && e.b == 1) out.questObjects.push_back(e.a);
        if (e.op == Effect::Op::Box) out.boxes.push_back(e.a);
        collect(e.then, out);
        collect(e.otherwise, out);
    }
}

std::string list(const std::vector<int>& items) {
    if (items.empty()) return "-";
    std::string out;
    for (int item : items) out += (out.empty() ? "" : ",") + std::to_string(item);
    return out;
}

std::string area(const Area& a) {
    if (a.anywhere) return "anywhere";
    return std::to_string(a.x1) + "," + std::to_string(a.x2) + "," + std::to_string(a.y1) + "," + std::to_string(a.y2);
}

const char* holding(Holding h) {
    switch (h) {
    case Holding::Object: return "object";
    case Holding::AnyObject: return "any";
    case Holding::SetComplete: return "set";
    case Holding::HeldAtPress: return "held";
    }
    return "?";
}

std::string effects(const Effects& list_) {
    Collected c;
    collect(list_, c);
    return list(c.hints) + "\t" + list(c.questObjects) + "\t" + list(c.boxes);
}

int runRules(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: hollowmere-tool rules\n");
        return 2;
    }
    for (const UseRule& r : useRules())
        std::printf("use\t%d\t%s\t%s\t%s\t%s\n", r.scene, holding(r.holding), list(r.objects).c_str(),
                    area(r.where).c_str(), effects(r.effects).c_str());
    for (const HandRule& r : handRules())
        std::printf("hand\t%s\t%d\t%s\t%s\n", r.order, r.scene, area(r.where).c_str(), effects(r.effects).c_str());
    for (const PickupRule& r : pickupRules()) {
        Effects both = r.before;
        both.insert(both.end(), r.after.begin(), r.after.end());
        std::printf("pickup\t%d\t%s\n", r.questObject, effects(both).c_str());
    }
    // What solving a minigame or a pass of a search gives, with the steps it completes.
    for (const MinigameCompletionRow& row : minigameCompletionTable()) {
        Collected c;
        for (const CompletionEffect& e : row.effects) {
            if (e.kind == CompletionEffectKind::Hint) c.hints.push_back(e.a);
            if (e.kind == CompletionEffectKind::QuestObject) c.questObjects.push_back(e.a);
            if (e.kind == CompletionEffectKind::Box) c.boxes.push_back(e.a);
        }
        std::printf("reward\tminigame\t%d\t%s\t%s\t%s\n", row.minigame, list(c.hints).c_str(),
                    list(c.questObjects).c_str(), list(c.boxes).c_str());
    }
    for (const HiddenObjectScene& search : hiddenObjectScenes())
        for (const HiddenObjectPass& pass : search.passes)
            std::printf("reward\tsearch\t%d\t%d\t-\t%d\n", search.scene, pass.hintStep, pass.reward);
    for (const HintStepRow& step : hintWalkthrough)
        std::printf("step\t%d\t%d\t%d\n", step.step, step.objectId, step.sceneLocationId);
    return 0;
}

const ToolCommandRegistration registration{
    {"rules", "  lists the adventure rules and the walkthrough steps for the world checker", runRules}};

}  // namespace
