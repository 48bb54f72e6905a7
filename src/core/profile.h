#pragma once
// The player's profile: a name, and the one save file that goes with it.

#include <string>
#include <vector>

class TProfile {
public:
    std::string playerName;
    std::string saveGameFile;  // "save" + name; the path is always rebuilt from playerName
    int version = 0;           // 1 for a profile created in this run

    virtual ~TProfile() = default;
    void createNewProfile(const std::string& name);
};

// The profile list file and a profile's save file, in the data folder.
std::string profilesFilePath();
std::string saveFilePath(const std::string& playerName);

// Whether a name read from the profile list may become part of a file name: no
// path separator, no "..", no control character. `why` says what is wrong.
bool isSafeProfileName(const std::string& name, std::string* why = nullptr);

// The names of a profile list file, in order: the text is split at line feeds,
// every piece but the last (what follows the final line feed) loses its last
// character (the carriage return). The menu takes the first five it accepts.
std::vector<std::string> profileNamesIn(const std::string& text);
