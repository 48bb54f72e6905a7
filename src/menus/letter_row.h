#pragma once
// The letters of the name entry, on the screen under its window, for a player
// without a keyboard: a gamepad's pointer moves along them and presses one as
// a typed letter. A to M and a space on one row, N to Z and "clear" (as the
// Backspace key, the whole name) on the next.

#include <string>
#include <vector>

namespace letterrow {

constexpr char space = ' ';
constexpr char clear = '\b';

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
// What a key shows: its letter as typedLetter gives it, "Space" or "Clear".
std::string label(const Key& key, const std::string& name);

}  // namespace letterrow
