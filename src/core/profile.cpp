#include "core/profile.h"

#include "core/game_wide.h"
#include "core/settings.h"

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
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        problem = "it holds a path separator";
    else if (name.find("..") != std::string::npos)
        problem = "it holds \"..\"";
    else
        for (const char c : name)
            if (static_cast<unsigned char>(c) < 32 || c == 127) problem = "it holds a control character";
    if (why) *why = problem;
    return problem.empty();
}

std::vector<std::string> profileNamesIn(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        std::string line = text.substr(start, end - start);
        if (!line.empty()) line.pop_back();
        names.push_back(line);
    }
    return names;
}
