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

// A line of the settings file as a number: an optional sign and decimal digits;
// anything else, or nothing, is 0.
int settingsNumber(const std::string& line);
