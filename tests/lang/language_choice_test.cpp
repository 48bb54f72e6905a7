// Which language the game speaks: --lang, then the settings, then the desktop's
// locale as gettext reads it; English when nothing fits.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/language_choice.h"

namespace {

// One row of the precedence table. The environment is a fake map, so no row reads or changes the
// real process environment.
struct Case {
    const char* what;
    std::string commandLine, setting;
    std::map<std::string, std::string> environment;
    std::string spoken;   // "" for English
    bool saysWhy = false;  // a language asked for by name that cannot be spoken
};

// The environment reader returns "" for a name the map lacks, and a catalogue exists only when its
// code is in the given set.
LanguageChoice choose(const Case& c, const std::set<std::string>& catalogues) {
    LanguageRequest request{c.commandLine, c.setting, [&](const char* name) {
                                const auto found = c.environment.find(name);
                                return found == c.environment.end() ? std::string() : found->second;
                            }};
    return chooseLanguage(request, [&](const std::string& code) { return catalogues.count(code) > 0; });
}

// Only "de" and "pt_BR" have catalogues. For example, in "LC_MESSAGES before LANG", en_GB wins
// over de_DE, so the answer is English (""). In "--lang with a region", de_CH has no catalogue and
// falls back to de.
TEST(LanguageChoice, CommandLineThenSettingThenDesktop) {
    const std::set<std::string> catalogues = {"de", "pt_BR"};
    const std::vector<Case> cases = {
        {"nothing set", "", "", {}, ""},
        {"the desktop's LANG", "", "", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"a region without a catalogue of its own", "", "", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {"a region with one", "", "", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"a language without a catalogue", "", "", {{"LANG", "fi_FI.UTF-8"}}, ""},
        {"LC_MESSAGES before LANG", "", "", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, ""},
        {"LC_ALL before LC_MESSAGES", "", "", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "de"},
        {"LANGUAGE lists tries", "", "", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fi:de:en"}}, "de"},
        {"LANGUAGE up to English", "", "", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fi:en:de"}}, ""},
        {"LANGUAGE empty entries", "", "", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::de"}}, "de"},
        {"LANGUAGE under the C locale", "", "", {{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
        {"LANGUAGE under C.UTF-8", "", "", {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "de"}}, ""},
        {"LANGUAGE without a locale", "", "", {{"LANGUAGE", "de"}}, ""},
        {"the setting before the desktop", "", "de", {{"LANG", "en_US.UTF-8"}}, "de"},
        {"English in the setting", "", "en", {{"LANG", "de_DE.UTF-8"}}, ""},
        {"--lang before the setting", "en", "de", {}, ""},
        {"--lang alone", "de", "", {}, "de"},
        {"--lang with a region", "de_CH", "", {}, "de"},
        {"--lang C", "C", "de", {}, ""},
        {"--lang unknown", "fi", "de", {{"LANG", "de_DE.UTF-8"}}, "", true},
        {"a setting unknown", "", "xx", {{"LANG", "de_DE.UTF-8"}}, "", true},
        {"never a path", "../de", "", {}, "", true},
    };
    // Each row is checked on its own and names itself in any failure, so one bad row does not hide
    // the others.
    for (const Case& c : cases) {
        const LanguageChoice choice = choose(c, catalogues);
        EXPECT_EQ(choice.code, c.spoken) << c.what;
        // A problem text must appear exactly when the row expects one, that is, for a language
        // named on the command line or in the setting that cannot be spoken.
        EXPECT_EQ(!choice.problem.empty(), c.saysWhy) << c.what << ": " << choice.problem;
    }
}

TEST(LanguageChoice, AnUnknownLanguageIsNamedWithEnglishAsTheAnswer) {
    // Here the unknown "fi" comes from the command line, with no setting and an empty environment.
    const LanguageChoice choice = choose({"", "fi", "", {}, ""}, {"de"});
    EXPECT_EQ(choice.problem, "no catalogue for the language \"fi\"; the game speaks English");
}

TEST(LanguageChoice, LocaleNamesGiveTheirCodesMostPreciseFirst) {
    // The codeset after "." and the modifier after "@" are dropped. The region form comes first,
    // then the bare language.
    EXPECT_EQ(languageCodesOf("de_AT.UTF-8@euro"), (std::vector<std::string>{"de_AT", "de"}));
    EXPECT_EQ(languageCodesOf("de@euro"), (std::vector<std::string>{"de"}));
    EXPECT_EQ(languageCodesOf("sr_RS@latin"), (std::vector<std::string>{"sr_RS", "sr"}));
    // The empty name, POSIX and the C locale give no codes at all.
    EXPECT_TRUE(languageCodesOf("").empty());
    EXPECT_TRUE(languageCodesOf("POSIX").empty());
    EXPECT_TRUE(languageCodesOf("C.UTF-8").empty());
}

TEST(LanguageChoice, OnlyLanguageCodesAreCodes) {
    // The cases allow two or three lowercase letters, optionally followed by "_" and two uppercase
    // letters. Upper case, dots, slashes and dashes are all refused.
    for (const char* good : {"de", "fil", "pt_BR", "en"}) EXPECT_TRUE(isLanguageCode(good)) << good;
    for (const char* bad : {"", "d", "deut", "DE", "de_", "de_br", "de_BRA", "de-DE", "../de", "de/x", "de.UTF-8"})
        EXPECT_FALSE(isLanguageCode(bad)) << bad;
}

}  // namespace
