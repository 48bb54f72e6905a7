#pragma once
// What a person sees of the game at this moment, and nothing more: the screen
// player decides from these alone. Each answer is something drawn or written on
// the screen (the place's picture, the cursor's shape at a point, the bar's
// objects, the hint's puff or picture, the journal's pages), read here from the
// game's drawing state instead of from pixels. The walkthrough, the rule tables
// and where quest objects lie are never read here, and progress flags only where
// the scene draws them as they are (the chest's dials).

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace screen {

// The cursor's shape over a point of an adventure scene.
enum class Cursor { None = -1, Forward = 0, Right = 1, Back = 2, Left = 3, Zoom = 4, Grab = 5, Look = 6 };
bool leadsSomewhere(Cursor cursor);

// The kind of screen in play: an adventure scene (with the magenta crystal in a
// time scene), a search with its list of names, or a puzzle.
enum class Place { Adventure, TimeScene, Search, Puzzle };

// Which place the screen shows: scene or puzzle number (a person knows a place
// again by its picture).
int placeNumber();
Place placeKind();
// The cursor over a point of the adventure scene on screen (layout coordinates).
Cursor cursorAt(int x, int y);

// The inventory bar: the objects it holds, in bar order (scrolling shows them all),
// and the one on the cursor, -1 none.
std::vector<int> objectsInBar();
int objectOnCursor();

// The blue hint crystal is drawn full.
bool hintCrystalLooksFull();
// Where the hint crystal's button lies (its middle, layout coordinates).
void hintCrystalMiddle(int& x, int& y);

// What the hint shows right now, if anything: the puff over a spot of this scene,
// the picture of the place to go (a scene's number, as known by its picture), or
// the flash over an object of a search.
struct HintShown {
    enum class Kind { Puff, Destination, Flash } kind = Kind::Puff;
    int x = 0, y = 0;   // Puff, Flash: the middle (layout coordinates)
    int scene = -1;     // Destination
};
std::optional<HintShown> hintOnScreen();

// Journal pages collected (the journal shows them), by page number.
std::vector<int> journalPages();

// A puzzle that still waits for an object shows the blue crystal and says so.
bool puzzleWaitsForAnObject();

// The map's places on the map that opens from here: scene numbers (each known by
// its thumbnail and name) and where to press them.
struct MapPlace {
    int scene = -1;
    int x = 0, y = 0;
};
std::vector<MapPlace> mapPlaces();

// The chest outside the red bedroom as drawn: the knob in its socket or not, and
// the digit each of its four dials shows in its window.
struct ChestShown {
    bool knobInPlace = false;
    bool knobTurned = false;  // the dials are held until the knob is turned back
    std::array<int, 4> digits{};
};
std::optional<ChestShown> chestOnScreen();

// The rune tiles puzzle as drawn: where each tile lies, which are gone, and the
// faces of the tiles turned up (at most two; a pair stays up a moment).
struct RuneTilesShown {
    std::vector<std::pair<int, int>> middles;  // layout coordinates
    std::vector<bool> gone;
    std::vector<std::pair<int, int>> turnedUp;  // slot, face
    bool pairShown = false;
};
std::optional<RuneTilesShown> runeTilesOnScreen();

}  // namespace screen
