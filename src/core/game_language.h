#pragma once
// The language of this run: chosen at start-up from --lang, the settings and the
// desktop's locale (see language_choice.h), spoken through texts.h.

#include <string>

// --lang CODE: this run only (the settings file keeps its value); empty: none given.
extern std::string languageForThisRun;

// Chooses the language and loads its catalogue from the data folder; a choice
// that cannot be spoken says why on the console and leaves the game in English.
void speakTheChosenLanguage();
