// Settings on disk: the first start, a damaged file and odd values.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/settings.h"
#include "platform/platform.h"
#include "support/temp_folder.h"

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        // The overwrite flag set to 1 replaces any value already in the environment, and it must
        // be set before initSettings, since the data folder expected below is built under this
        // temporary folder.
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        s.initSettings();
        // Capturing starts after initSettings, so each test compares only the console lines of the
        // calls it makes itself.
        platform::captureConsole(true);
    }
    void TearDown() override { platform::captureConsole(false); }

    // Members are built in declaration order, so the folder exists before the settings object, and
    // the settings object is destroyed first.
    TempFolder home;
    TSettings s;
};

TEST_F(SettingsTest, DataFolderIsUnderXdgDataHome) {
    // The data folder is the data home joined with the fixed "TalvoGames/Hollowmere", with nothing
    // taken from the platform's own user folder.
    EXPECT_EQ(s.saveDataFolder, home.file("TalvoGames/Hollowmere"));
}

TEST_F(SettingsTest, FirstStartCreatesTheFolderAndWritesDefaults) {
    s.loadSettings();
    // The defaults, one per line with CR LF: fullscreen 1, music 8, effects 6, then the layout
    // line; width and height are not stored in the file.
    EXPECT_EQ(home.read("TalvoGames/Hollowmere/settings.txt"), "1\r\n8\r\n6\r\nlayout wide\r\n");
    EXPECT_EQ(s.videoLayout, platform::Layout::Wide);
    EXPECT_EQ(s.videoFullscreen, 1);
    EXPECT_EQ(s.audioVolumeMusic, 8);
    EXPECT_EQ(s.audioVolumeEffects, 6);
    EXPECT_EQ(s.videoWidth, 1024);
    EXPECT_EQ(s.videoHeight, 768);
    // With no folder at all, two lines come out: the folder is missing, then the path that was
    // used.
    const std::vector<std::string> expected = {"saveDataFolder does not exists",
                                               "saveDataFolder = " + s.saveDataFolder};
    EXPECT_EQ(platform::capturedConsole(), expected);
}

// Writing another file first makes the folder exist, so only the settings file is missing: one
// console line, and the other file is left as it was.
TEST_F(SettingsTest, MissingFileInExistingFolderIsRewritten) {
    home.write("TalvoGames/Hollowmere/profiles.txt", "anna\r\n");
    s.loadSettings();
    EXPECT_EQ(platform::capturedConsole(), std::vector<std::string>{"settings file does not exists"});
    EXPECT_EQ(home.read("TalvoGames/Hollowmere/settings.txt"), "1\r\n8\r\n6\r\nlayout wide\r\n");
    EXPECT_EQ(home.read("TalvoGames/Hollowmere/profiles.txt"), "anna\r\n");
}

struct FileCase {
    const char* content;
    // The three values, in the order of the file's first three lines.
    int fullscreen, music, effects;
};

class SettingsFileTest : public SettingsTest, public testing::WithParamInterface<FileCase> {};

TEST_P(SettingsFileTest, ReadsThreeLines) {
    home.write("TalvoGames/Hollowmere/settings.txt", GetParam().content);
    s.loadSettings();
    // The console reports an existing file even when it is empty or holds nothing readable.
    EXPECT_EQ(platform::capturedConsole(), std::vector<std::string>{"settings file exists"});
    EXPECT_EQ(s.videoFullscreen, GetParam().fullscreen);
    EXPECT_EQ(s.audioVolumeMusic, GetParam().music);
    EXPECT_EQ(s.audioVolumeEffects, GetParam().effects);
}

// A missing line reads as 0, so "0" and "" give three zeros; values out of the usual ranges such
// as 15 and -3 are kept; "+1" is read as 1, while "loud" and "7x" become 0 because the whole line
// must be a number.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileTest,
    testing::Values(FileCase{"0\r\n3\r\n10\r\n", 0, 3, 10},
                    FileCase{"1\n5\n2\n", 1, 5, 2},            // line feeds alone
                    FileCase{"0", 0, 0, 0},                    // only "0": a silent window
                    FileCase{"", 0, 0, 0},
                    FileCase{"1\r\n15\r\n-3\r\n", 1, 15, -3},  // taken as they are
                    FileCase{"+1\r\nloud\r\n7x\r\n", 1, 0, 0}));

// The layout follows the three numbers, so a file written before it still loads
// and a game that knows no layout still reads the numbers of the new file.
// Saving writes the layout in use and every line this version does not know.
TEST_F(SettingsTest, TheLayoutLineAfterTheNumbers) {
    struct Case {
        const char* content;
        platform::Layout layout;
        int music;
        const char* problem;  // the console line after "settings file exists", if any
        // The file exactly as saveSettings writes it back after loading this content.
        const char* saved;
    };
    // Reading the cases: no layout line means wide; lone line feeds load and are saved as CR LF;
    // of two valid layout lines the last wins; a bad one anywhere, even after a valid narrow,
    // falls back to wide and names its line; matching is exact, so "Narrow " fails; "layouts
    // narrow" is no layout line, and a bad music value is saved as 0.
    const Case cases[] = {
        {"1\r\n8\r\n6\r\n", platform::Layout::Wide, 8, nullptr, "1\r\n8\r\n6\r\nlayout wide\r\n"},
        {"1\r\n8\r\n6\r\nlayout narrow\r\n", platform::Layout::Narrow, 8, nullptr,
         "1\r\n8\r\n6\r\nlayout narrow\r\n"},
        {"1\n3\n6\nlayout wide", platform::Layout::Wide, 3, nullptr, "1\r\n3\r\n6\r\nlayout wide\r\n"},
        {"1\r\n8\r\n6\r\nlayout narrow\r\nlayout wide\r\n", platform::Layout::Wide, 8, nullptr,
         "1\r\n8\r\n6\r\nlayout wide\r\n"},  // the last one counts
        {"0\r\n2\r\n6\r\nlayout sideways\r\n", platform::Layout::Wide, 2,
         "settings file, line 4: the layout is wide or narrow, not \"sideways\"; the wide layout is used",
         "0\r\n2\r\n6\r\nlayout wide\r\n"},
        {"1\r\n8\r\n6\r\nlayout narrow\r\nlayout sideways\r\n", platform::Layout::Wide, 8,
         "settings file, line 5: the layout is wide or narrow, not \"sideways\"; the wide layout is used",
         "1\r\n8\r\n6\r\nlayout wide\r\n"},
        {"1\r\n8\r\n6\r\nlayout\r\n", platform::Layout::Wide, 8,
         "settings file, line 4: the layout is wide or narrow, not \"\"; the wide layout is used",
         "1\r\n8\r\n6\r\nlayout wide\r\n"},
        {"1\r\n8\r\n6\r\nlayout Narrow \r\n", platform::Layout::Wide, 8,
         "settings file, line 4: the layout is wide or narrow, not \"Narrow \"; the wide layout is used",
         "1\r\n8\r\n6\r\nlayout wide\r\n"},
        // A later version's lines are kept, in their order, blank lines left out.
        {"1\r\n8\r\n6\r\nlanguage ro\r\n\r\nlayout narrow\r\nzoom 2\r\n", platform::Layout::Narrow, 8, nullptr,
         "1\r\n8\r\n6\r\nlayout narrow\r\nlanguage ro\r\nzoom 2\r\n"},
        {"1\r\nloud\r\n6\r\nlayouts narrow\r\n", platform::Layout::Wide, 0, nullptr,
         "1\r\n0\r\n6\r\nlayout wide\r\nlayouts narrow\r\n"},
    };
    // All cases share the fixture's folder, and each one overwrites the file before loading.
    for (const Case& c : cases) {
        home.write("TalvoGames/Hollowmere/settings.txt", c.content);
        // Capture is started again for each case, because the comparison below expects only this
        // case's lines.
        platform::captureConsole(true);
        // A fresh object per case, so no layout or kept line from the previous case carries over;
        // initSettings again finds the folder from the environment.
        TSettings loaded;
        loaded.initSettings();
        loaded.loadSettings();
        std::vector<std::string> console{"settings file exists"};
        if (c.problem) console.push_back(c.problem);
        EXPECT_EQ(platform::capturedConsole(), console) << c.content;
        EXPECT_EQ(loaded.videoLayout, c.layout) << c.content;
        EXPECT_EQ(loaded.audioVolumeMusic, c.music) << c.content;
        // Every case has 6 on its third line, so this checks that the lines after the numbers
        // never shift them.
        EXPECT_EQ(loaded.audioVolumeEffects, 6) << c.content;
        loaded.saveSettings();
        EXPECT_EQ(home.read("TalvoGames/Hollowmere/settings.txt"), c.saved) << c.content;
    }
}

TEST_F(SettingsTest, TheNarrowLayoutIsWrittenAndReadBack) {
    // The first load writes the defaults, so the reload below sees fullscreen 1 next to the saved
    // layout.
    s.loadSettings();
    s.videoLayout = platform::Layout::Narrow;
    s.saveSettings();
    TSettings again;
    again.initSettings();
    again.loadSettings();
    EXPECT_EQ(again.videoLayout, platform::Layout::Narrow);
    EXPECT_EQ(again.videoFullscreen, 1);
}

// The language is a line of its own after the three numbers, written only when
// the player chose one: a file without it is the file of older versions.
struct LanguageCase {
    const char* content;
    const char* language;
    int effects;
};

class SettingsLanguageTest : public SettingsTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(SettingsLanguageTest, ReadsTheLanguageLineAndKeepsTheNumbers) {
    home.write("TalvoGames/Hollowmere/settings.txt", GetParam().content);
    s.loadSettings();
    EXPECT_EQ(s.language, GetParam().language);
    EXPECT_EQ(s.audioVolumeEffects, GetParam().effects);
}

// The language line is "language=" plus a code, and it may follow other lines; a path or an empty
// value leaves the language empty; in place of a number it is not read as a language, and a file
// of two lines leaves the effects at 0.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsLanguageTest,
    testing::Values(LanguageCase{"1\r\n8\r\n6\r\n", "", 6},                  // as older versions wrote it
                    LanguageCase{"1\r\n8\r\n6\r\nlanguage=de\r\n", "de", 6},
                    LanguageCase{"1\n8\n4\nlanguage=pt_BR\n", "pt_BR", 4},
                    LanguageCase{"1\r\n8\r\n6\r\nlayout=2\r\nlanguage=fr\r\n", "fr", 6},  // after other lines
                    LanguageCase{"1\r\n8\r\n6\r\nlanguage=../../etc\r\n", "", 6},  // never a path
                    LanguageCase{"1\r\n8\r\n6\r\nlanguage=\r\n", "", 6},
                    LanguageCase{"language=de\r\n8\r\n6\r\n", "", 6},             // not in place of a number
                    LanguageCase{"1\r\n8\r\n", "", 0}));

TEST_F(SettingsTest, TheLanguageIsWrittenOnlyWhenChosen) {
    s.loadSettings();
    s.language = "de";
    s.saveSettings();
    // The language line comes after the layout line, and only while the language is not empty.
    EXPECT_EQ(home.read("TalvoGames/Hollowmere/settings.txt"), "1\r\n8\r\n6\r\nlayout wide\r\nlanguage=de\r\n");
    TSettings again;
    again.initSettings();
    again.loadSettings();
    EXPECT_EQ(again.language, "de");
    EXPECT_EQ(again.audioVolumeMusic, 8);
    again.language.clear();
    again.saveSettings();
    // Clearing the language removes its line again instead of writing an empty value.
    EXPECT_EQ(home.read("TalvoGames/Hollowmere/settings.txt"), "1\r\n8\r\n6\r\nlayout wide\r\n");
}

TEST(SettingsNumber, OnlySignedDecimals) {
    // The whole string must be one optionally signed decimal: a lone sign, an inner space or a
    // value too large for int all give 0.
    EXPECT_EQ(settingsNumber("42"), 42);
    EXPECT_EQ(settingsNumber("-7"), -7);
    EXPECT_EQ(settingsNumber("+"), 0);
    EXPECT_EQ(settingsNumber("4 2"), 0);
    EXPECT_EQ(settingsNumber("99999999999"), 0);
}

TEST(SettingsNumber, TheWholeIntRangeAndNothingBeyond) {
    EXPECT_EQ(settingsNumber("2147483647"), 2147483647);
    // The lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit in int,
    // so the literal would not have type int.
    EXPECT_EQ(settingsNumber("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(settingsNumber("2147483648"), 0);
    EXPECT_EQ(settingsNumber("-2147483649"), 0);
    // A signed zero is accepted and reads as 0.
    EXPECT_EQ(settingsNumber("-0"), 0);
}

}  // namespace
