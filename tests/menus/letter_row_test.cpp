// The name entry's letters on the screen, for a player with a gamepad: a press
// on one types it (a capital to start the name or a word), the space and clear
// keys, the name's limits, one letter a press however long it is held, and the
// keyboard typing beside them; and what each menu window lists for the pad's
// pointer, its way back among them.
#include "menus/letter_row.h"
#include "menus/menu_fixture.h"

namespace {

// Searches the on-screen keys, in order, for the one that types the given character. An unknown
// character throws, which fails the test, instead of yielding no key.
const letterrow::Key& keyFor(char letter) {
    for (const letterrow::Key& key : letterrow::keys())
        if (key.letter == letter) return key;
    throw std::logic_error("no such key");
}

// Presses go through the fixture's press, which holds the button for one frame and then waits for
// the button's delayed action.
class LetterRow : public MenuTest {
protected:
    void pressKey(char letter) {
        const letterrow::Key& key = keyFor(letter);
        // Aims at the middle of the key: a key at x 100 with width 60 is pressed at x 130.
        press(key.x + key.w / 2, key.y + key.h / 2);
    }
};

// A letter after an empty name or after a space is a capital, and any other letter is lower case.
// Clear empties the name, so M starts a new name with a capital.
TEST_F(LetterRow, APressTypesItsLetterACapitalStartingAWord) {
    startMenu();
    ASSERT_EQ(menuState, menuscreen::newProfile);
    const struct {
        char key;
        const char* name;
    } steps[] = {
        {'A', "A"},     {'N', "An"},     {'N', "Ann"},         {letterrow::space, "Ann "}, {'B', "Ann B"},
        {'E', "Ann Be"}, {letterrow::clear, ""}, {'M', "M"}, {'I', "Mi"},
    };
    for (const auto& step : steps) {
        pressKey(step.key);
        // The key is printed as a number, since the space and clear values are chars that need not
        // print.
        EXPECT_EQ(menu.tempPlayerName, step.name) << "after the key " << int(step.key);
    }
    // startMenu without a profile file begins on the name entry, and OK there creates the profile
    // and opens the main window.
    press(at::nameOk.x, at::nameOk.y);
    EXPECT_EQ(menuState, menuscreen::main);
    EXPECT_EQ(currentProfile->playerName, "Mi");
}

TEST_F(LetterRow, TheNamesLimitsHoldAndAHeldPressTypesOnce) {
    startMenu();
    // Twelve presses keep ten letters, the first of them a capital. The last two presses are
    // dropped.
    for (int i = 0; i < 12; ++i) pressKey('Z');
    EXPECT_EQ(menu.tempPlayerName, "Zzzzzzzzzz") << "ten letters at most, as typed";
    // Spaces are still taken past ten letters, but only up to longestProfileName, although twenty
    // are pressed.
    for (int i = 0; i < 20; ++i) pressKey(letterrow::space);
    EXPECT_EQ(menu.tempPlayerName.size(), longestProfileName) << "spaces up to the longest name";

    pressKey(letterrow::clear);
    const letterrow::Key& b = keyFor('B');
    // The button is held for 30 frames, 300 ms at 10 ms a frame, then released. B must be typed
    // only once, as a capital since the name was just cleared.
    backend->setMouse(b.x + b.w / 2, b.y + b.h / 2);
    backend->setMouseButton(1, true);
    frames(30);
    backend->setMouseButton(1, false);
    frames(2);
    EXPECT_EQ(menu.tempPlayerName, "B");
}

TEST_F(LetterRow, TheKeyboardStillTypesBesideThem) {
    startMenu();
    // Typed and pressed letters go into the same name, so R after "Mi" is lower case.
    type("Mi");
    pressKey('R');
    EXPECT_EQ(menu.tempPlayerName, "Mir");
    // Backspace clears the whole name, not one letter.
    key(platform::KEY_BACKSPACE);
    EXPECT_EQ(menu.tempPlayerName, "");
    pressKey('J');
    // The o typed on the keyboard continues the name that the pressed J started.
    type("o");
    key(platform::KEY_ENTER);
    EXPECT_EQ(currentProfile->playerName, "Jo");
}

TEST_F(LetterRow, EachKeyShowsWhatItTypes) {
    startMenu();
    // Real fonts are loaded so that drawn texts have widths and heights, which shownOn needs to
    // find the middle of each label.
    useFonts();
    // Finds the drawn text whose middle lies on the given key, as keyAt decides, and returns that
    // text. It returns "(nothing)" when no text does.
    auto shownOn = [&](char letter) {
        const letterrow::Key& key = keyFor(letter);
        for (const platform::DrawCall& call : drawnTexts())
            if (letterrow::keyAt(static_cast<int>(call.x + call.w / 2), static_cast<int>(call.y + call.h / 2)) == &key)
                return call.name;
        return std::string("(nothing)");
    };
    // A key shows what a press would type now: a capital Q on an empty name, and a small q once a
    // letter has started the name.
    EXPECT_EQ(shownOn('Q'), "Q");
    pressKey('Q');
    EXPECT_EQ(shownOn('Q'), "q");
    EXPECT_EQ(shownOn(letterrow::space), "Space");
    EXPECT_EQ(shownOn(letterrow::clear), "Clear");
}

// ---- what each window lists for a gamepad's pointer

class MenuTargets : public MenuTest {
protected:
    // The button the pointer is over at (x, y) on the screen.
    int buttonAt(int x, int y) {
        // The pointer is moved and input is checked once, with no press, so mouseOverButton
        // reflects the new position.
        backend->setMouse(x, y);
        menu.checkInput();
        return menu.mouseOverButton;
    }
};

// Each window lists at most one target with the back role. Pointing at its middle must hover the
// button that leaves the window, and back is -1 when the window has no such button.
TEST_F(MenuTargets, EachWindowsWayBackIsTheButtonThatLeavesIt) {
    using Role = platform::PointerTarget::Role;
    profiles("Anna\r\n");
    startMenu();
    const struct {
        const char* what;
        int screen;
        int back;  // its button, -1 none
    } cases[] = {
        {"the main window", menuscreen::main, -1},         {"the profiles' OK", menuscreen::profiles, 5},
        {"the difficulty: none", menuscreen::difficulty, -1}, {"the options' OK", menuscreen::options, 9},
        {"the credits' OK", menuscreen::credits, 10},       {"No to quitting", menuscreen::quit, 12},
        {"the name entry: none", menuscreen::newProfile, -1}, {"No to deleting", menuscreen::deleteProfile, 15},
    };
    for (const auto& c : cases) {
        // The screen is set directly, since pointerTargets and buttonAt follow menuState without
        // pressing through the menu.
        menuState = c.screen;
        int backs = 0;
        for (const platform::PointerTarget& t : menu.pointerTargets()) {
            if (t.role != Role::Back) continue;
            ++backs;
            EXPECT_EQ(buttonAt(t.centreX(), t.centreY()), c.back) << c.what;
        }
        EXPECT_EQ(backs, c.back == -1 ? 0 : 1) << c.what;
    }
}

TEST_F(MenuTargets, TheMainButtonsAndTheRowsAreReachedAtTheirMiddles) {
    profiles("Anna\r\nBen\r\n");
    startMenu();
    // An offset of 128 is where a 1024-wide screen puts the 1280 layout. The targets must move
    // with it, so that their middles still hit buttons 0 to 4 in order.
    for (const int offset : {0, 128}) {
        screenOffsetX = offset;
        menuState = menuscreen::main;
        const auto main = menu.pointerTargets();
        ASSERT_EQ(main.size(), 5u);
        for (int id = 0; id < 5; ++id)
            EXPECT_EQ(buttonAt(main[id].centreX(), main[id].centreY()), id) << "offset " << offset;
    }
    // The offset is reset so that the rows below are reached in plain layout coordinates.
    screenOffsetX = 0;
    menuState = menuscreen::profiles;
    const auto rows = menu.pointerTargets();
    // Pressing the second row's target selects Ben, the second name in the file.
    press(rows[1].centreX(), rows[1].centreY());
    EXPECT_EQ(menu.profileSelected, 1);
    EXPECT_EQ(menu.menuProfile[1].name, "Ben");

    menuState = menuscreen::newProfile;
    const auto keys = menu.pointerTargets();
    // The name entry lists each letter key and then OK, which is button 13.
    ASSERT_EQ(keys.size(), letterrow::keys().size() + 1);
    EXPECT_EQ(buttonAt(keys.back().centreX(), keys.back().centreY()), 13) << "OK comes last";
}

}  // namespace
