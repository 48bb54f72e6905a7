// What the pointer and the keyboard do in the menu: which button is pointed at,
// which is pressed, the profile rows, the difficulty and option boxes, the
// volume bars and the typed name.
#include <cctype>

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/profile.h"
#include "core/settings.h"
#include "menus/letter_row.h"
#include "menus/menu.h"

namespace {

// Adds screenOffsetX so the pointer can be compared with layout positions such as button posX.
int layoutMouseX() { return platform::mouseX() + screenOffsetX; }

// Edges are excluded: a pointer at x == left is outside.
bool strictlyInside(int x, int y, int left, int top, int right, int bottom) {
    return x > left && x < right && y > top && y < bottom;
}

// The pointer holds the knob by its middle.
int volumeAt(int x) {
    // Subtracting half the knob width makes a pointer at left + knobWidth / 2 map to volume 0.
    return volumeNearestMark(static_cast<float>(x - volumebar::left - volumebar::knobWidth / 2), volumebar::step);
}

}  // namespace

// Later ids overwrite earlier ones. When the pointer is over none of them, mouseOverButton keeps
// its value.
void TMenu::hover(int first, int last) {
    const int x = layoutMouseX(), y = platform::mouseY();
    // The main buttons overlap: the highest one under the pointer wins.
    for (int id = first; id <= last; ++id) {
        const TButton& b = button[id];
        if (strictlyInside(x, y, b.posX, b.posY, b.posX + b.width, b.posY + b.height)) mouseOverButton = id;
    }
}

// mouseOverButton is reset every frame. On the difficulty and options screens it then takes area
// numbers 0..2, which share values with button ids, and act reads them per screen.
void TMenu::checkInput() {
    // A request to end the app only opens the quit screen; nothing quits here.
    if (platform::appTerminate()) menuState = menuscreen::quit;
    const int x = layoutMouseX(), y = platform::mouseY();
    const bool down = platform::mouseDown(1);
    mouseOverButton = -1;

    switch (menuState) {
    case menuscreen::main:
        hover(0, 4);
        break;
    case menuscreen::profiles:
        hover(5, 7);
        if (down && strictlyInside(x, y, 503, 228, 769, 433)) {
            // Rows are 41 px tall from y 228, so y 300 gives row 1. A click on a used row selects
            // it and returns early, so no button press is recorded.
            const int row = (y - 228) / 41;
            if (row < static_cast<int>(menuProfile.size()) && menuProfile[row].isUsed == 1) {
                clearProfileSelected();
                menuProfile[row].isSelected = 1;
                profileSelected = row;
                platform::flushMouse();
                return;
            }
        }
        break;
    case menuscreen::difficulty:
        hover(8, 8);
        // The areas are tested after hover(8, 8), so when the pointer is over a choice, that
        // choice replaces the button.
        if (strictlyInside(x, y, 481, 264, 806, 383)) mouseOverButton = 0;
        else if (strictlyInside(x, y, 481, 382, 806, 501)) mouseOverButton = 1;
        if (down && (mouseOverButton == 0 || mouseOverButton == 1)) checkpoint = mouseOverButton;
        break;
    case menuscreen::options:
        hover(9, 9);
        if (strictlyInside(x, y, 522, 413, 735, 502)) mouseOverButton = 0;
        else if (strictlyInside(x, y, 514, 280, 741, 305)) mouseOverButton = 1;
        else if (strictlyInside(x, y, 514, 357, 741, 383)) mouseOverButton = 2;
        // The value is set on every frame the button is held, which makes the knob follow a drag.
        // Music volume 10 gives the channel 1.0 at once; the effects volume is only stored.
        if (down && mouseOverButton == 1) {
            settings->audioVolumeMusic = volumeAt(x);
            if (gameSounds && gameSounds->channelMusic)
                gameSounds->channelMusic->setVolume(static_cast<float>(settings->audioVolumeMusic) / 10.0f);
        } else if (down && mouseOverButton == 2) {
            settings->audioVolumeEffects = volumeAt(x);
        }
        break;
    case menuscreen::credits:
        hover(10, 10);
        break;
    case menuscreen::quit:
        hover(11, 12);
        break;
    case menuscreen::newProfile:
        hover(13, 13);
        // A press on a letter key ends the frame's input, so typed keys are not read on that
        // frame.
        if (down && pressLetterKey(x, y)) return;
        checkNameKeys();
        break;
    case menuscreen::deleteProfile:
        hover(14, 15);
        break;
    }

    // Not flushed: holding the button keeps the press fresh, and drags the knobs.
    if (down && mouseOverButton != -1) {
        buttonPressed = mouseOverButton;
        // update acts 100 ms after this time, which is refreshed on every held frame.
        timerButtonPressed = static_cast<int>(platform::millisecs());
    }
}

void TMenu::addToName(char c) {
    constexpr size_t mostLetters = 10;  // counted with the spaces before them
    // Letters stop at 10 characters, while a space may go on up to longestProfileName. nameProblem
    // is cleared even when the character is refused.
    const size_t most = c == ' ' ? longestProfileName : mostLetters;
    if (tempPlayerName.size() < most) tempPlayerName += c;
    nameProblem.clear();
}

bool TMenu::pressLetterKey(int x, int y) {
    const letterrow::Key* key = letterrow::keyAt(x, y);
    if (!key) return false;
    if (key->letter == letterrow::clear) {
        tempPlayerName.clear();
        nameProblem.clear();
    } else {
        addToName(key->letter == letterrow::space ? ' ' : letterrow::typedLetter(key->letter, tempPlayerName));
    }
    // One letter a press, however long the button is held.
    platform::flushMouse();
    if (gameSounds) gameSounds->playSoundOnChannel(gameSounds->soundClick, settings->audioVolumeEffects);
    return true;
}

void TMenu::checkNameKeys() {
    const int typed = platform::getChar();
    if (typed > 0) nameProblem.clear();
    // The check below 128 keeps isalpha within unsigned char range; only ASCII letters are added.
    if (typed > 0 && typed < 128 && std::isalpha(typed)) addToName(static_cast<char>(typed));
    if (platform::keyHit(platform::KEY_SPACE)) {
        addToName(' ');
        platform::flushKeys();
    }
    // Backspace empties the whole name, not just its last letter.
    if (platform::keyHit(platform::KEY_BACKSPACE)) {
        tempPlayerName.clear();
        nameProblem.clear();
        platform::flushKeys();
    }
    if (platform::keyHit(platform::KEY_ENTER)) {
        platform::flushKeys();
        // createProfile either moves to the main screen or sets nameProblem.
        createProfile(tempPlayerName);
    }
}
