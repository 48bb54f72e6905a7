#pragma once
// What both automatic players do alike: where the buttons they press lie, the main
// menu up to a new game, closing an overlay, taking an inventory object out of the
// bar. Positions are in the 1280x768 layout; `screenX` shifts one for the screen.

#include <array>
#include <string>

#include "autoplay/input_script.h"

namespace moves {

constexpr int menuButtonWait = 14;  // a menu button acts 100 ms after its press
constexpr int anywhereX = 640, anywhereY = 300;  // story pages, dialogues, tutorial boxes
constexpr int mapButtonX = 210 + 37, mapButtonY = 619 + 43;
constexpr int boardX = 640, boardY = 762;  // the interface board below the slots
constexpr int puzzleMiddleX = 640, puzzleMiddleY = 329;  // where an object is put into a puzzle
constexpr int puzzleBackX = 640, puzzleBackY = 627;
constexpr int mainMenuX = 643, mainMenuY = 450;
constexpr int yesX = 545, yesY = 451;
constexpr int noX = 738, noY = 451;

// The chest outside the red bedroom: its knob, its four dials left to right, and
// the code its journal page gives.
constexpr int chestKnobX = 636, chestKnobY = 166, chestDialY = 350;
constexpr std::array<int, 4> chestDialX{454, 583, 715, 845};
constexpr std::array<int, 4> chestCode{3, 5, 7, 9};

int screenX(int layoutX);

// The main menu up to a new game under `profileName`. False on a menu screen
// neither player uses.
bool startFromMainMenu(InputScript& hands, const std::string& profileName);

// Closes the open overlay (map, journal, message box, in-game menu, question,
// dialogue or tutorial box) with its own button.
void closeOverlay(InputScript& hands);

// Presses towards holding inventory object `object` (a slot, or an arrow that
// brings it into view); true once it is in hand.
bool takeInHand(InputScript& hands, int object);

// A search: presses the next listed object where it shows on screen (finding it
// there is the player's eye).
enum class SearchPress { Pressed, NoneLeft, NotFindable };
SearchPress pressAListedObject(InputScript& hands);

}  // namespace moves
