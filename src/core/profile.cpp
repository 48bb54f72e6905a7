/*
 * Builds the paths of the profile list and of a profile's save file from the settings' data
 * folder. Also checks a name before it becomes part of a file name, trims typed names, and splits
 * the list file into names.
 */
#include "core/profile.h"

#include "core/game_wide.h"
#include "core/settings.h"
#include "platform/file_probe.h"

// Only fills in the fields; nothing is written to disk here.
void TProfile::createNewProfile(const std::string& name) {
    version = 1;
    playerName = name;
    saveGameFile = "save" + name;
}

std::string profilesFilePath() { return settings->saveDataFolder + "\\profiles.txt"; }

std::string saveFilePath(const std::string& playerName) {
    return settings->saveDataFolder + "\\save" + playerName + ".bmo";
}

bool isSafeProfileName(const std::string& name, std::string* why) {
    std::string problem;
    // The checks run in this order and only the first that fails is reported: 25 spaces are
    // "longer than 24 bytes", not "only spaces".
    if (name.size() > longestProfileName)
        problem = "it is longer than " + std::to_string(longestProfileName) + " bytes";
    else if (name.find_first_not_of(' ') == std::string::npos)
        problem = name.empty() ? "it is empty" : "it is only spaces";
    else if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        problem = "it holds a path separator";
    else if (name.find("..") != std::string::npos)
        problem = "it holds \"..\"";
    else
        for (const char c : name)
            if (static_cast<unsigned char>(c) < 32 || c == 127) problem = "it holds a control character";
    // The test is made byte by byte, so bytes of 128 and above (UTF-8 letters) pass; only 0 to 31
    // and 127 count as control characters.
    if (why) *why = problem;
    return problem.empty();
}

bool saveFileCanBeCreated(const std::string& playerName, std::string* why) {
    return platform::fileCanBeCreated(saveFilePath(playerName), why);
}

std::string trimmedProfileName(const std::string& typed) {
    const size_t first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For "  Ann Lee ", first is 2 and the last non-space is at 8, so 7 bytes give "Ann Lee".
    return typed.substr(first, typed.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> profileNamesIn(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        // A line end right after another gives an empty line, which is skipped.
        if (end > start) names.push_back(text.substr(start, end - start));
        // CR LF is one line end.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    // For "Ann\r\nBo\n\nCy" the names are Ann, Bo and Cy. At the text's end `end` equals its size;
    // the compare there is allowed and fails, so start passes the size and the loop stops.
    return names;
}
