#include "core/language_choice.h"

#include <algorithm>
#include <optional>

namespace {

bool isCLocale(const std::string& locale) {
    const std::string language = locale.substr(0, locale.find_first_of("._@"));
    return language.empty() || language == "C" || language == "POSIX";
}

bool isEnglish(const std::string& code) { return code == "en" || code.starts_with("en_"); }

// The first of the codes `locale` names that the game can speak: "" for English,
// nothing when it has no catalogue for any of them.
std::optional<std::string> speakable(const std::string& locale,
                                     const std::function<bool(const std::string&)>& hasCatalogue) {
    if (isCLocale(locale)) return std::string();
    for (const std::string& code : languageCodesOf(locale)) {
        if (isEnglish(code)) return std::string();
        if (isLanguageCode(code) && hasCatalogue(code)) return code;
    }
    return std::nullopt;
}

std::vector<std::string> splitColons(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(':', start), list.size());
        if (end > start) out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace

std::vector<std::string> languageCodesOf(const std::string& locale) {
    if (isCLocale(locale)) return {};
    const std::string code = locale.substr(0, locale.find_first_of(".@"));
    const std::string language = code.substr(0, code.find('_'));
    if (code == language) return {language};
    return {code, language};
}

bool isLanguageCode(const std::string& code) {
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const size_t underscore = code.find('_');
    const std::string language = code.substr(0, underscore);
    if (language.size() < 2 || language.size() > 3) return false;
    for (char c : language)
        if (!lower(c)) return false;
    if (underscore == std::string::npos) return true;
    const std::string region = code.substr(underscore + 1);
    if (region.size() != 2) return false;
    return upper(region[0]) && upper(region[1]);
}

LanguageChoice chooseLanguage(const LanguageRequest& request,
                              const std::function<bool(const std::string&)>& hasCatalogue) {
    // A language asked for by name is spoken when there is a catalogue for it;
    // otherwise the game says so and speaks English.
    for (const std::string* asked : {&request.commandLine, &request.setting}) {
        if (asked->empty()) continue;
        if (*asked == "C" || *asked == "POSIX") return {};
        if (!isLanguageCode(*asked)) return {"", "\"" + *asked + "\" is no language; the game speaks English"};
        if (const auto code = speakable(*asked, hasCatalogue)) return {*code, ""};
        return {"", "no catalogue for the language \"" + *asked + "\"; the game speaks English"};
    }
    if (!request.environment) return {};
    // As gettext does: the locale is the first of LC_ALL, LC_MESSAGES and LANG
    // that is set; LANGUAGE lists languages to try in turn, unless the locale is C.
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = request.environment(name);
        if (!locale.empty()) break;
    }
    if (isCLocale(locale)) return {};
    std::vector<std::string> tries = splitColons(request.environment("LANGUAGE"));
    if (tries.empty()) tries.push_back(locale);
    for (const std::string& language : tries)
        if (const auto code = speakable(language, hasCatalogue)) return {*code, ""};
    return {};
}
