#pragma once
// The adventure click rules: what a press in an adventure scene does with an
// inventory object on the cursor or with an empty hand. The frame loop calls
// checkClickInScene before the interface sees the press.

class TGui;
class TScene;

namespace interactions {

// Resolves the press of this frame against the rule tables, if the left button
// is down in an adventure scene with no overlay, no hint picture and no fade out.
void checkClickInScene(TGui& gui, TScene& scene);

// When all nine maze map pieces are in the journal: the maze centre opens and
// its dialogue starts. It keeps no memory of having fired.
void checkMazeMaps();

}  // namespace interactions
