/*
 * Reads and writes the settings file in the data folder: fullscreen, music volume and effects
 * volume on the first three lines, then a layout line, a language line when one is chosen, and any
 * lines kept from the file. loadSettings creates the folder and a default file when they are
 * missing, and otherwise reads the file. saveSettings writes the fields back in that order with CR
 * LF line ends. videoWidth and videoHeight are set only by the defaults and are never stored.
 */
#include "core/settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "core/language_choice.h"
#include "platform/files.h"
#include "platform/platform.h"

void TSettings::initSettings() {
    saveDataFolder = platform::appDataFolder() + "/TalvoGames/Hollowmere";
}

void TSettings::defaultSettings() {
    videoWidth = 1024;
    videoHeight = 768;
    videoFullscreen = 1;
    audioVolumeMusic = 8;
    audioVolumeEffects = 6;
    videoLayout = platform::Layout::Wide;
}

namespace {

// After the three numbers, "layout wide" or "layout narrow": a game that knows
// no layout reads the three and stops there.
std::string layoutLine(platform::Layout layout) {
    return layout == platform::Layout::Narrow ? "layout narrow" : "layout wide";
}

// A damaged line, short enough for one console line.
std::string quoted(const std::string& text) {
    // A 50-byte line shows as its first 40 bytes and "...", inside quotes.
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

}  // namespace

std::string TSettings::settingsFile() const { return saveDataFolder + "/settings.txt"; }

void TSettings::saveSettings() {
    std::string text = std::to_string(videoFullscreen) + "\r\n" + std::to_string(audioVolumeMusic) + "\r\n" +
                       std::to_string(audioVolumeEffects) + "\r\n" + layoutLine(videoLayout) + "\r\n";
    // A language left empty writes no line, so the file reads as it did before a language was
    // chosen.
    if (!language.empty()) text += settingsLanguageLine + language + "\r\n";
    // Kept lines come last, after the lines this version writes, in the order they were read.
    for (const std::string& line : linesKept) text += line + "\r\n";
    if (!platform::writeWholeFile(settingsFile(), text))
        platform::print("settings file could not be written: " + settingsFile());
}

int volumeNearestMark(float offset, float markStep) {
    // Adds half a mark, then floors: offset 37 with a step of 10 gives 4.2, so mark 4, and 35
    // gives exactly 4. Pointers before the first mark or past the last are clamped to 0 or 10.
    const int mark = static_cast<int>(std::floor(offset / markStep + 0.5f));
    return std::clamp(mark, 0, 10);
}

std::string settingsLanguage(const std::string& line) {
    // The min keeps substr from starting past the end of a line shorter than "language=".
    const std::string code = line.substr(std::min(line.size(), settingsLanguageLine.size()));
    return isLanguageCode(code) ? code : "";
}

int settingsNumber(const std::string& line) {
    size_t i = 0;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    if (i == line.size()) return 0;
    // The magnitude may reach INT_MAX + 1 when the sign is "-": "-2147483648" is an int.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    for (; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9') return 0;
        value = value * 10 + (line[i] - '0');
        // Stopping as soon as the limit is passed keeps `value` within long long for any number of
        // digits.
        if (value > limit) return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

void TSettings::loadSettingsFromFile() {
    std::vector<std::string> lines;
    platform::readLines(settingsFile(), lines);
    // Missing first lines read as "" and so as 0.
    if (lines.size() < 3) lines.resize(3);
    videoFullscreen = settingsNumber(lines[0]);
    audioVolumeMusic = settingsNumber(lines[1]);
    audioVolumeEffects = settingsNumber(lines[2]);
    // A file without the layout line (as every game before it wrote) draws wide.
    videoLayout = platform::Layout::Wide;
    language.clear();
    linesKept.clear();
    const std::string key = "layout";
    for (size_t i = 3; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // An unknown language code clears the language and the line is dropped, not kept.
        if (line.starts_with(settingsLanguageLine)) {
            language = settingsLanguage(line);
            continue;
        }
        // "layoutx" is not a layout line, so it is kept as it stands; "layout" alone is one, with
        // an empty value.
        if (line != key && !line.starts_with(key + " ")) {
            if (!line.empty()) linesKept.push_back(line);
            continue;
        }
        const std::string value = line.size() > key.size() ? line.substr(key.size() + 1) : "";
        // The last layout line counts.
        videoLayout = value == "narrow" ? platform::Layout::Narrow : platform::Layout::Wide;
        // Any other value, the empty one included, still sets Wide above and prints a line saying
        // so.
        if (value != "wide" && value != "narrow")
            platform::print("settings file, line " + std::to_string(i + 1) + ": the layout is wide or narrow, not " +
                            quoted(value) + "; the wide layout is used");
    }
}

void TSettings::loadSettings() {
    // A new folder gets the defaults written at once, so the next start finds a file.
    if (platform::fileType(saveDataFolder) != platform::FileType::Directory) {
        platform::print("saveDataFolder does not exists");
        platform::createDirectory(saveDataFolder);
        platform::print("saveDataFolder = " + saveDataFolder);
        defaultSettings();
        saveSettings();
        return;
    }
    // A game killed while it wrote a file left its temporary copy behind.
    for (const std::string& name : platform::removeStaleTemporaryFiles(saveDataFolder))
        platform::print("removed " + name + ", left by a game that ended while saving");
    // Stale temporary copies are removed only when the folder already existed.
    if (platform::fileType(settingsFile()) != platform::FileType::File) {
        platform::print("settings file does not exists");
        defaultSettings();
        saveSettings();
        return;
    }
    platform::print("settings file exists");
    loadSettingsFromFile();
}
