#pragma once
// Which language the game speaks: --lang for this run, else the player's
// setting, else the desktop's locale read as gettext reads it. English is the
// language the game is written in: it needs no catalogue.

#include <functional>
#include <string>
#include <vector>

struct LanguageRequest {
    std::string commandLine;  // --lang CODE, for this run only
    std::string setting;      // the settings file's language; empty: as the desktop
    // The environment: LANGUAGE, LC_ALL, LC_MESSAGES and LANG are read.
    std::function<std::string(const char* name)> environment;
};

struct LanguageChoice {
    std::string code;     // the catalogue's language; empty for English
    std::string problem;  // when a language was asked for by name and none fits
};

// `hasCatalogue(code)` says whether the data pack holds a catalogue for a code
// ("de_AT", "de"). A locale "de_AT.UTF-8@euro" looks for "de_AT", then "de".
LanguageChoice chooseLanguage(const LanguageRequest& request,
                              const std::function<bool(const std::string&)>& hasCatalogue);

// The codes a locale name asks for, most precise first: "de_AT.UTF-8" gives
// "de_AT" and "de"; nothing for "", "C" or "POSIX".
std::vector<std::string> languageCodesOf(const std::string& locale);

// A language as a player may write it in the settings file or on the command
// line: two or three letters, then "_" and a region. Anything else is refused,
// so that no path is built from it.
bool isLanguageCode(const std::string& code);
