/*
 * Lays out the on-screen letter keys once, finds which key lies under a point, and decides what a
 * key types and shows. keys() builds the two rows on first use and keyAt searches them.
 * typedLetter and label choose the letter's case from the name typed so far.
 */
#include "menus/letter_row.h"

#include <cctype>

#include "core/texts.h"

namespace letterrow {

namespace {

// Under the window and the line that tells why a name was refused (y 395),
// clear of the 1024 columns a narrow full screen shows (128..1152).
constexpr int firstRowY = 432, rowStep = 52;
constexpr int keyWidth = 40, keyHeight = 44, keyStep = 46, wideKeyWidth = wideKeyRoom + 8;
constexpr int lettersPerRow = 13;
// Centres each row on x 640. A row is 13*46 + 96 = 694 wide, so it runs from 293 to 987.
constexpr int rowLeft = 640 - (lettersPerRow * keyStep + wideKeyWidth) / 2;

std::vector<Key> makeKeys() {
    std::vector<Key> made;
    for (int row = 0; row < 2; ++row) {
        const int y = firstRowY + row * rowStep;
        for (int i = 0; i < lettersPerRow; ++i)
            made.push_back({rowLeft + i * keyStep, y, keyWidth, keyHeight,
                            static_cast<char>('A' + row * lettersPerRow + i)});
        made.push_back({rowLeft + lettersPerRow * keyStep, y, wideKeyWidth, keyHeight, row == 0 ? space : clear});
    }
    return made;
}

}  // namespace

const std::vector<Key>& keys() {
    static const std::vector<Key> all = makeKeys();
    return all;
}

const Key* keyAt(int x, int y) {
    // The comparisons are strict, so a point on a key's border or in the 6-pixel gap between keys
    // hits no key.
    for (const Key& key : keys())
        if (x > key.x && x < key.x + key.w && y > key.y && y < key.y + key.h) return &key;
    return nullptr;
}

char typedLetter(char letter, const std::string& name) {
    // A trailing space starts a new word, so typing M after "Ann " gives a capital M.
    const bool startsAWord = name.empty() || name.back() == ' ';
    const unsigned char c = static_cast<unsigned char>(letter);
    return static_cast<char>(startsAWord ? std::toupper(c) : std::tolower(c));
}

std::string label(const Key& key, const std::string& name) {
    if (key.letter == space) return tr(spaceWord);
    if (key.letter == clear) return tr(clearWord);
    return std::string(1, typedLetter(key.letter, name));
}

}  // namespace letterrow
