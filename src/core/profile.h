#pragma once
// The player's profile: a name, and the one save file that goes with it.

#include <cstddef>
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

// The longest profile name, in bytes (typed names are plain letters and
// spaces: one byte each). The name entry takes ten letters; the rest is room
// for spaces between words, and for a first and last name written into the
// list by hand. The save is written through ".save" + name + ".bmo.XXXXXX",
// at most 40 bytes then, far below the 255 a file name may have. A profile
// row shows about 19 letters of the menu font: the few longer names are cut
// there with "..." rather than refused.
constexpr size_t longestProfileName = 24;

// The profile list file and a profile's save file, in the data folder.
std::string profilesFilePath();
std::string saveFilePath(const std::string& playerName);

// Whether a name may become part of a file name: not empty nor only spaces,
// longestProfileName bytes at most, no path separator, no "..", no control
// character. `why` says what is wrong.
bool isSafeProfileName(const std::string& name, std::string* why = nullptr);

// Whether the profile's save file can be made in the data folder (it is tried);
// `why` says what stands in the way.
bool saveFileCanBeCreated(const std::string& playerName, std::string* why = nullptr);

// A typed name without the spaces it starts or ends with.
std::string trimmedProfileName(const std::string& typed);

// The names of a profile list file, in order. Lines may end in CR LF (as the
// game writes them), LF or CR; the last needs no line end. Empty lines are no
// names; spaces around a name are kept, as its save file's name has them.
std::vector<std::string> profileNamesIn(const std::string& text);
