// The profile list as a player or another editor may leave it: other line
// ends, no last line end, blank lines, names no save could have; and a name
// added to such a list.
#include <filesystem>

#include "menus/menu_fixture.h"

namespace {

struct ListCase {
    const char* what;
    std::string file;
    std::vector<std::string> rows;
};

std::ostream& operator<<(std::ostream& out, const ListCase& c) { return out << c.what; }

const std::string longest(longestProfileName, 'y');
const std::string tooLong(longestProfileName + 1, 'x');
const std::string huge(1 << 20, 'H');

const ListCase listCases[] = {
    {"line feeds", "Anna\nBen\nCleo\n", {"Anna", "Ben", "Cleo"}},
    {"carriage returns", "Anna\rBen\rCleo\r", {"Anna", "Ben", "Cleo"}},
    {"all three line ends", "Anna\r\nBen\nCleo\rDan\r\n", {"Anna", "Ben", "Cleo", "Dan"}},
    {"no last line end", "Anna\r\nBen", {"Anna", "Ben"}},
    {"one name, no line end", "Anna", {"Anna"}},
    {"empty lines", "\r\n\r\nAnna\r\n\r\n\n\rBen\r\n\r\n", {"Anna", "Ben"}},
    {"lines of spaces", "   \r\nAnna\r\n \nBen\r\n", {"Anna", "Ben"}},
    {"spaces around a name are its own", " Anna \nBen  ", {" Anna ", "Ben  "}},
    {"names longer than the limit", tooLong + "\r\nAnna\r\n" + longest + "\r\n", {"Anna", longest}},
    {"a name of a megabyte", huge + "\r\nAnna\r\n", {"Anna"}},
    {"five of more, skipped ones not counted", "../x\r\n" + tooLong + "\nA\nB\nC\nD\nE\nF\n",
     {"A", "B", "C", "D", "E"}},
};

class ProfileList : public MenuTest, public testing::WithParamInterface<ListCase> {};

TEST_P(ProfileList, FileBecomesTheRowsItNames) {
    profiles(GetParam().file);
    startMenu();
    EXPECT_EQ(rowNames(), GetParam().rows);
    EXPECT_EQ(currentProfile->playerName, GetParam().rows.front());
    EXPECT_EQ(menu.numberOfProfiles, static_cast<int>(GetParam().rows.size()));
    EXPECT_EQ(profileFile(), GetParam().file) << "reading never changes the list";
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileList, testing::ValuesIn(listCases));

// Nothing to play under: the menu opens on the name entry, as with no list at
// all, and not on a main screen whose game would be saved under no name.
TEST_F(MenuTest, AListWithoutAUsableNameOpensTheNameEntry) {
    for (const std::string& file : {std::string("\r\n \r\n"), huge + "\r\n", std::string("../x\n")}) {
        profiles(file);
        startMenu();
        EXPECT_EQ(menu.numberOfProfiles, 0);
        EXPECT_EQ(menu.noProfile, 1) << "the logos lead to the name entry";
    }
    profiles("Anna\r\n");
    startMenu();
    EXPECT_EQ(menu.noProfile, 0);
}

TEST_F(MenuTest, RefusedListNamesAreSaidOnTheConsoleAndAHugeOneOnlyBegins) {
    profiles(tooLong + "\r\n" + huge + "\r\nAnna\r\n");
    startMenu();
    EXPECT_TRUE(printed("profile name refused, it is longer than 24 bytes: " + tooLong));
    EXPECT_TRUE(printed("profile name refused, it is longer than 24 bytes: " + std::string(64, 'H') +
                        "... (1048576 bytes)"));
    EXPECT_TRUE(printed("profil: 0 ; Anna"));
}

TEST_F(MenuTest, AListNameWhoseSaveCannotBeCreatedIsSkipped) {
    profiles("Anna\r\nBen\r\nCleo\r\n");
    std::filesystem::create_directory(data.path() / "saveBen.bmo");
    data.write("saveAnna.bmo", "Anna's game");
    startMenu();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Anna", "Cleo"}));
    EXPECT_TRUE(printed("profile name refused, its save file cannot be created (a folder has its name): Ben"));
    std::string kept;
    ASSERT_TRUE(platform::readWholeFile(data / "saveAnna.bmo", kept));
    EXPECT_EQ(kept, "Anna's game") << "an existing save is left as it is";
    EXPECT_EQ(platform::fileType(data / "saveCleo.bmo"), platform::FileType::None)
        << "the file made to try the name is gone again";
}

// A name added to a list written elsewhere goes on a line of its own, in the
// game's own line ends.
TEST_F(MenuTest, ANewNameGoesOnItsOwnLineWhateverTheListsLineEnds) {
    const struct {
        std::string before, after;
    } cases[] = {
        {"Anna\r\nBen", "Anna\r\nBen\r\nCleo\r\n"},
        {"Anna\nBen", "Anna\nBen\r\nCleo\r\n"},
        {"Anna\rBen\r", "Anna\rBen\rCleo\r\n"},
        {"Anna\nBen\n", "Anna\nBen\nCleo\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        profiles(c.before);
        startMenu();
        press(at::profilesButton.x, at::profilesButton.y);
        press(at::newButton.x, at::newButton.y);
        ASSERT_EQ(menuState, menuscreen::newProfile);
        type("Cleo");
        key(platform::KEY_ENTER);
        EXPECT_EQ(menuState, menuscreen::main);
        EXPECT_EQ(profileFile(), c.after);
        menu.refreshMenuProfiles();
        EXPECT_EQ(rowNames(), (std::vector<std::string>{"Anna", "Ben", "Cleo"}));
    }
}

}  // namespace
