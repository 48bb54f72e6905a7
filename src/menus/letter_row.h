#pragma once
// The letters of the name entry, on the screen under its window, for a player
// without a keyboard: a gamepad's pointer moves along them and presses one as
// a typed letter. A to M and a space on one row, N to Z and "clear" (as the
// Backspace key, the whole name) on the next.

#include <string>
#include <vector>

#include "platform/text_mark.h"

namespace letterrow {

constexpr char space = ' ';
constexpr char clear = '\b';
// The words on the two wide keys, and the room they have on them.
inline const std::string spaceWord = N_("Space"), clearWord = N_("Clear");
constexpr int wideKeyRoom = 88;

struct Key {
    int x, y, w, h;  // in the 1280-wide layout
    char letter;     // 'A' to 'Z', space or clear
};

// Every key, the first row left to right, then the second.
const std::vector<Key>& keys();
// The key strictly under (x, y) in the layout; nullptr for none.
const Key* keyAt(int x, int y);
// What a letter key types after `name`: a capital to start the name or a word,
// a small letter after one. The key shows it so.
char typedLetter(char letter, const std::string& name);
// What a key shows: its letter as typedLetter gives it, or its word in the
// language spoken.
std::string label(const Key& key, const std::string& name);

}  // namespace letterrow
