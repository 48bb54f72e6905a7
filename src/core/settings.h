#pragma once
// The player's video and audio choices and the data folder that holds them.

#include <string>
#include <vector>

#include "platform/screen_fit.h"

class TSettings {
public:
    int videoWidth = 0;
    int videoHeight = 0;
    int videoFullscreen = 0;
    int audioVolumeMusic = 0;
    int audioVolumeEffects = 0;
    // What full screen draws on a desktop wider than 4:3.
    platform::Layout videoLayout = platform::Layout::Wide;
    // Lines of the file this version does not know (a later version's settings):
    // written back as they were, so that playing this version loses none of them.
    std::vector<std::string> linesKept;
    // The language the game speaks ("de"), empty to follow the desktop. Stored as
    // a "language=de" line after the three numbers, and only when chosen, so a
    // file without it reads as before.
    std::string language;
    std::string saveDataFolder;

    virtual ~TSettings() = default;
    virtual void initSettings();
    virtual void defaultSettings();
    virtual void saveSettings();
    virtual void loadSettingsFromFile();
    virtual void loadSettings();

    std::string settingsFile() const;
};

// Volumes run 0..10. A slider's knob follows the pointer to the nearest of its
// eleven marks, so that both ends can be reached: `offset` is the pointer's
// distance from the first mark, `markStep` the distance between two marks.
int volumeNearestMark(float offset, float markStep);

// The line of the settings file that names the language, and the language it
// names: a language code (language_choice.h), else "" (as the desktop).
inline const std::string settingsLanguageLine = "language=";
std::string settingsLanguage(const std::string& line);

// A line of the settings file as a number: an optional sign and decimal digits;
// anything else, or nothing, is 0.
int settingsNumber(const std::string& line);
