// The profile rows and the profile file: reading it (trailing text, a sixth
// line, names that must never become file names), creating, choosing and
// deleting profiles through the menu's buttons.
#include "menus/menu_fixture.h"

namespace {

// With no profiles file the menu sets noProfile and goes straight to the name entry. The printed
// line is matched exactly, wording included.
TEST_F(MenuTest, WithoutAProfileFileTheMenuAsksForAName) {
    startMenu();
    EXPECT_EQ(menu.noProfile, 1);
    EXPECT_EQ(menuState, menuscreen::newProfile);
    EXPECT_TRUE(printed("profiles file does not exists"));
}

TEST_F(MenuTest, ProfileFileLinesBecomeRowsAndTheFirstIsCurrent) {
    // Six names and a trailing text without a line end are given, and only the first five become
    // rows.
    profiles("Anna\r\nBen\r\nCleo\r\nDan\r\nEve\r\nFinn\r\nleft over");
    startMenu();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Anna", "Ben", "Cleo", "Dan", "Eve"}))
        << "the lines after the fifth name are ignored";
    EXPECT_EQ(menu.numberOfProfiles, 5);
    // The first row is the current profile, and its save is named "save" followed by the name.
    EXPECT_EQ(currentProfile->playerName, "Anna");
    EXPECT_EQ(currentProfile->saveGameFile, "saveAnna");
    EXPECT_EQ(menu.profileSelected, 0);
    // These console lines are matched word for word, as the menu prints them.
    EXPECT_TRUE(printed("profil: 1 ; Ben"));
    EXPECT_TRUE(printed("profilul current: Anna"));
}

TEST_F(MenuTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
    // The lines are read in order. Those holding / or \, "..", or a control character are refused,
    // and the rest keep their order.
    profiles("../../etc/x\r\nAnna\r\nsub/dir\r\nback\\slash\r\nbell\a\r\n..\r\nBen\r\n");
    startMenu();
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Anna", "Ben"}));
    // Anna is current because she is the first name kept, although the file's first line was
    // refused.
    EXPECT_EQ(currentProfile->playerName, "Anna");
    EXPECT_TRUE(printed("profile name refused, it holds a path separator: sub/dir"));
    EXPECT_TRUE(printed("profile name refused, it holds \"..\": .."));
    EXPECT_TRUE(printed("profile name refused, it holds a control character: bell\a"));
}

TEST_F(MenuTest, NameEntryTakesLettersToTenThenSpacesAndEnterCreatesTheProfile) {
    startMenu();
    // Only letters are taken: the digit is dropped, and the twelve remaining letters stop at ten.
    type("Ab1cdefghijkl");
    EXPECT_EQ(menu.tempPlayerName, "Abcdefghij") << "letters only, ten at most";
    // A space is still taken although the name already has ten letters.
    key(platform::KEY_SPACE);
    EXPECT_EQ(menu.tempPlayerName, "Abcdefghij ") << "a space even at ten";
    key(platform::KEY_BACKSPACE);
    EXPECT_EQ(menu.tempPlayerName, "") << "backspace clears the whole name";
    type("Anna");
    // Enter creates the profile with version 1 and writes its name as one CRLF line of the
    // profiles file.
    key(platform::KEY_ENTER);
    EXPECT_EQ(menuState, menuscreen::main);
    EXPECT_EQ(currentProfile->playerName, "Anna");
    EXPECT_EQ(currentProfile->version, 1);
    EXPECT_EQ(profileFile(), "Anna\r\n");
    EXPECT_TRUE(printed("create new profile Anna"));
}

TEST_F(MenuTest, NeitherOkNorEnterTakesAnEmptyName) {
    startMenu();
    // OK on an empty name keeps the name entry open.
    press(at::nameOk.x, at::nameOk.y);
    EXPECT_EQ(menuState, menuscreen::newProfile);
    key(platform::KEY_ENTER);
    EXPECT_EQ(menuState, menuscreen::newProfile) << "a profile without a name would save to \"save.bmo\"";
    // No profiles file is written for a refused name.
    EXPECT_EQ(platform::fileType(data / "profiles.txt"), platform::FileType::None);
    EXPECT_EQ(menu.nameProblem, nameMessage::empty);
}

TEST_F(MenuTest, ANameThatExistsIsRefusedSoTwoProfilesNeverShareASave) {
    profiles("Anna\r\n");
    startMenu();
    // From the main window, Profiles and then New reopen the name entry.
    press(at::profilesButton.x, at::profilesButton.y);
    press(at::newButton.x, at::newButton.y);
    ASSERT_EQ(menuState, menuscreen::newProfile);
    type("Anna");
    // Enter with a name that already exists is refused, and the file stays as it was.
    key(platform::KEY_ENTER);
    EXPECT_EQ(menuState, menuscreen::newProfile);
    EXPECT_EQ(profileFile(), "Anna\r\n");
    EXPECT_TRUE(printed("a profile named \"Anna\" exists already"));
    // Backspace clears the whole refused name before Ben is typed.
    key(platform::KEY_BACKSPACE);
    type("Ben");
    press(at::nameOk.x, at::nameOk.y);
    EXPECT_EQ(menuState, menuscreen::main);
    // The new name is appended after the existing one and becomes current.
    EXPECT_EQ(profileFile(), "Anna\r\nBen\r\n");
    EXPECT_EQ(currentProfile->playerName, "Ben");
}

TEST_F(MenuTest, WithFiveProfilesNewOnlySaysMaxim) {
    // Five profiles fill every row, so New keeps the profiles window open and only prints "maxim".
    profiles("A\r\nB\r\nC\r\nD\r\nE\r\n");
    startMenu();
    press(at::profilesButton.x, at::profilesButton.y);
    ASSERT_EQ(menuState, menuscreen::profiles);
    press(at::newButton.x, at::newButton.y);
    EXPECT_EQ(menuState, menuscreen::profiles);
    EXPECT_TRUE(printed("maxim"));
}

TEST_F(MenuTest, ChoosingARowMakesItCurrentOnOk) {
    profiles("Anna\r\nBen\r\n");
    startMenu();
    press(at::profilesButton.x, at::profilesButton.y);
    // at::row(1) is the middle of the second row, at y 229 + 41 + 20 = 290.
    press(at::row(1).x, at::row(1).y);
    EXPECT_EQ(menu.profileSelected, 1);
    // With only two profiles in the file, row 3 holds none.
    press(at::row(3).x, at::row(3).y);
    EXPECT_EQ(menu.profileSelected, 1) << "a free row changes nothing";
    // The selection becomes current only when OK is pressed.
    press(at::ok.x, at::ok.y);
    EXPECT_EQ(menuState, menuscreen::main);
    EXPECT_EQ(currentProfile->playerName, "Ben");
}

TEST_F(MenuTest, DeletingTheSecondOfThreeMovesTheThirdUpAndDeletesItsSave) {
    profiles("Anna\r\nBen\r\nCleo\r\n");
    data.write("saveBen.bmo", "Ben's game");
    data.write("saveCleo.bmo", "Cleo's game");
    startMenu();
    press(at::profilesButton.x, at::profilesButton.y);
    press(at::row(1).x, at::row(1).y);
    // Delete asks first, and No returns to the profiles window with nothing removed.
    press(at::deleteButton.x, at::deleteButton.y);
    ASSERT_EQ(menuState, menuscreen::deleteProfile);
    press(at::no.x, at::no.y);
    EXPECT_EQ(menuState, menuscreen::profiles);
    EXPECT_EQ(rowNames().size(), 3u);

    press(at::deleteButton.x, at::deleteButton.y);
    // Yes removes Ben's row and his save, and Cleo moves up to the second row. The file is
    // rewritten without Ben, and no row stays selected.
    press(at::yes.x, at::yes.y);
    EXPECT_EQ(menuState, menuscreen::profiles);
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Anna", "Cleo"}));
    EXPECT_EQ(profileFile(), "Anna\r\nCleo\r\n");
    EXPECT_EQ(platform::fileType(data / "saveBen.bmo"), platform::FileType::None);
    EXPECT_EQ(platform::fileType(data / "saveCleo.bmo"), platform::FileType::File);
    EXPECT_EQ(menu.profileSelected, -1);
    EXPECT_TRUE(printed("del profile: Ben"));
    EXPECT_TRUE(printed("am scris Cleo"));
}

}  // namespace

namespace {

// Three seconds of each logo; a close request during them keeps its question
// when the logos end instead of being replaced by the name entry.
TEST_F(MenuTest, LogosLastSixSecondsAndKeepACloseRequestsQuestion) {
    startMenu();
    // gameState 0 is the logo phase, and the close request is made while it runs.
    gameState = 0;
    backend->requestClose();
    // Input events reach the game at the end of a frame, so this flip delivers the close request
    // before the logo loop reads input.
    platform::flip();
    // Logo input and update run every 10 ms of backend time until the logos end, or until 6100 ms
    // have passed.
    for (int ms = 0; ms <= 6100 && gameState == 0; ms += 10) {
        menu.checkInputLogo();
        menu.updateLogo(static_cast<float>(platform::millisecs()));
        // At 3500 ms the first logo's three seconds are over.
        if (ms == 3500) EXPECT_EQ(menu.logoStatus, 1) << "the second logo";
        platform::flip();
        backend->advanceTime(10);
    }
    // With no profile file the menu would go on to the name entry, yet the pending close request
    // leaves it on the quit question.
    EXPECT_EQ(gameState, 1);
    EXPECT_EQ(menuState, menuscreen::quit);
}

}  // namespace
