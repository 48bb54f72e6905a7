#pragma once
// How a puzzle ends when it is solved or skipped: the same path for both, so that
// spending the full yellow crystal has exactly the effect of solving the puzzle.
// The puzzles' host calls it every puzzle frame after the puzzle's update.

class TGui;

// Completes puzzle `number` when it reports itself solved (`isFinished` 1) or the
// player spent the skip crystal (gui.isSkipButtonPressed 1): applies its row of the
// completion table, plays the win sound, asks for the black fade back (to
// previousScene, or the row's own scene) with the puzzle marked for unloading,
// and then opens the object-found box, the dialogue or the journal notice the row
// names. Does nothing while a fade runs or once the puzzle is closed, so a puzzle
// completes once. Returns true when it completed the puzzle.
bool completeMinigameWhenDone(TGui& gui, int number, int isFinished);
