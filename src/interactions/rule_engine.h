#pragma once
// Carries out the rows of the tables on the progress record, the interface and
// the scene, for one press.

#include <set>

#include "interactions/rule_types.h"

class TGui;
class TScene;
class TQuestObject;

namespace interactions {

// What one press has done so far.
struct Press {
    Press(TGui& g, TScene& s) : gui(g), scene(s) {}
    TGui& gui;
    TScene& scene;
    int mouseX = 0;
    int mouseY = 0;
    int heldAtPress = -1;             // the object on the cursor when the press began
    bool stopped = false;             // a Stop ran: nothing more in this press
    std::set<int> flagsSet;           // flags the rows of this press have written
    const TQuestObject* object = nullptr;  // the quest object being taken, if any
};

bool allHold(const Conditions& conditions);
void run(const Effects& effects, Press& press);

// The journal's bookkeeping shared by the pickup and the mirror rule.
void addJournalPages(int first, int second, Press& press, const Effects& beforeItOpens);
// Marks the piece and its hint step; the caller starts the trail and the sound.
void addMazePiece(int piece, int hintStep);

}  // namespace interactions
