// The name entry: a name always makes a save file name, and a name it refuses
// is told on the screen until the player types again.
#include <filesystem>
#include <functional>

#include "menus/letter_row.h"
#include "menus/menu_fixture.h"

namespace {

// Makes the fixture's input helpers and menu public, so the lambdas in the refusals table can
// drive the test through a NameEntry reference.
class NameEntry : public MenuTest {
public:
    // The cases of the table below play through these.
    using MenuTest::key;
    using MenuTest::menu;
    using MenuTest::press;
    using MenuTest::type;

    // One key event per space, so the length limit is met press by press.
    void spaces(int count) {
        for (int i = 0; i < count; ++i) key(platform::KEY_SPACE);
    }

protected:
    // What the screen says of the name, if anything: the texts drawn under
    // the window, other than the letters to press.
    std::vector<std::string> saidUnderTheWindow() {
        // A text counts as a letter to press when letterrow::keyAt finds a key under its centre;
        // only texts below y 385 that are not on a key are kept.
        std::vector<std::string> said;
        for (const platform::DrawCall& call : drawnTexts()) {
            const bool onAKey = letterrow::keyAt(static_cast<int>(call.x + call.w / 2),
                                                 static_cast<int>(call.y + call.h / 2)) != nullptr;
            if (call.y > 385 && !onAKey) said.push_back(call.name);
        }
        return said;
    }
};

// After the eight letters of "Autoplay", 300 spaces fill the name only up to longestProfileName
// bytes; Enter then drops the trailing spaces, so the list line is just "Autoplay".
TEST_F(NameEntry, SpacesStopAtTheLimitAndThoseAroundTheNameAreDropped) {
    startMenu();
    type("Autoplay");
    spaces(300);
    EXPECT_EQ(menu.tempPlayerName, "Autoplay" + std::string(longestProfileName - 8, ' '));
    key(platform::KEY_ENTER);
    ASSERT_EQ(menuState, menuscreen::main);
    EXPECT_EQ(currentProfile->playerName, "Autoplay");
    EXPECT_EQ(profileFile(), "Autoplay\r\n");
    EXPECT_TRUE(platform::writeWholeFile(saveFilePath(currentProfile->playerName), "a game"))
        << "the profile's game can be saved";

    // The entry is reopened by setting menuState; the spaces typed before, between and after the
    // two words are trimmed at both ends only.
    menuState = menuscreen::newProfile;
    key(platform::KEY_BACKSPACE);
    spaces(1);
    type("Anna");
    spaces(1);
    type("Bell");
    spaces(3);
    key(platform::KEY_ENTER);
    ASSERT_EQ(menuState, menuscreen::main);
    EXPECT_EQ(currentProfile->playerName, "Anna Bell") << "the space between words stays";
    EXPECT_EQ(profileFile(), "Autoplay\r\nAnna Bell\r\n");
    EXPECT_TRUE(printed("create new profile Anna Bell"));
}

// One refused name: how it is entered, the message expected under the window, and the console line
// expected.
struct Refusal {
    const char* what;
    std::function<void(NameEntry&)> enter;  // types the name, or gives it
    std::string message, console;
};

std::ostream& operator<<(std::ostream& out, const Refusal& r) { return out << r.what; }

class RefusedName : public NameEntry, public testing::WithParamInterface<Refusal> {};

// "Anna" is already a profile and saveBen.bmo is made a folder, so the table can refuse both a
// taken name and one whose save cannot be created.
TEST_P(RefusedName, IsToldOnTheScreenAndMakesNoProfile) {
    profiles("Anna\r\n");
    std::filesystem::create_directory(data.path() / "saveBen.bmo");
    startMenu();
    useFonts();
    press(at::profilesButton.x, at::profilesButton.y);
    press(at::newButton.x, at::newButton.y);
    ASSERT_EQ(menuState, menuscreen::newProfile);
    EXPECT_TRUE(saidUnderTheWindow().empty());

    // After any refusal the screen stays on the name entry, and the list and the current profile
    // are unchanged.
    GetParam().enter(*this);
    EXPECT_EQ(menuState, menuscreen::newProfile);
    EXPECT_EQ(profileFile(), "Anna\r\n");
    EXPECT_EQ(currentProfile->playerName, "Anna");
    EXPECT_TRUE(printed(GetParam().console));
    EXPECT_EQ(saidUnderTheWindow(), std::vector<std::string>{GetParam().message});

    type("x");
    EXPECT_TRUE(saidUnderTheWindow().empty()) << "typing again takes the message away";
}

// The last case calls createProfile directly with 300 bytes, without typing; its console line
// shows only the first 64 bytes and then the full length.
const Refusal refusals[] = {
    {"nothing typed, Enter", [](NameEntry& t) { t.key(platform::KEY_ENTER); }, nameMessage::empty,
     "profile name refused, it is empty"},
    {"nothing typed, OK", [](NameEntry& t) { t.press(at::nameOk.x, at::nameOk.y); }, nameMessage::empty,
     "profile name refused, it is empty"},
    {"only spaces",
     [](NameEntry& t) {
         // Four spaces trim to nothing, so this is refused as empty.
         t.spaces(4);
         t.key(platform::KEY_ENTER);
     },
     nameMessage::empty, "profile name refused, it is empty"},
    {"a name a profile has",
     [](NameEntry& t) {
         // Matches exactly the one name the list holds.
         t.type("Anna");
         t.key(platform::KEY_ENTER);
     },
     nameMessage::taken, "a profile named \"Anna\" exists already"},
    {"a folder has the save's name",
     [](NameEntry& t) {
         // Ben's save path is the folder made by the test, and OK is pressed instead of Enter.
         t.type("Ben");
         t.press(at::nameOk.x, at::nameOk.y);
     },
     nameMessage::unsaveable, "profile name refused, its save file cannot be created (a folder has its name): Ben"},
    {"a file name too long",
     [](NameEntry& t) { t.menu.createProfile(std::string(300, 'x')); },
     nameMessage::unsaveable, "profile name refused, it is longer than 24 bytes: " + std::string(64, 'x') +
                                  "... (300 bytes)"},
};

INSTANTIATE_TEST_SUITE_P(Names, RefusedName, testing::ValuesIn(refusals));

}  // namespace
