/*
 * Builds the language request from --lang, the settings and the environment, picks a language that
 * has a catalogue file, and loads that language's texts.
 */
#include "core/game_language.h"

#include <cstdlib>

#include "core/game_wide.h"
#include "core/language_choice.h"
#include "core/settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/platform.h"

std::string languageForThisRun;

void speakTheChosenLanguage() {
    LanguageRequest request;
    request.commandLine = languageForThisRun;
    if (settings) request.setting = settings->language;
    // An unset variable reads as an empty string, which chooseLanguage treats as not set.
    request.environment = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const LanguageChoice choice = chooseLanguage(request, [](const std::string& code) {
        // A code counts as available only when its catalogue path is a regular file.
        return platform::fileType(texts::cataloguePath(code)) == platform::FileType::File;
    });
    if (!choice.problem.empty()) platform::print(choice.problem);
    texts::speakFromDataFolder(choice.code);
}
