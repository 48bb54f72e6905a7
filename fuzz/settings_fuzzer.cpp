// The settings file on any bytes: each of its three lines reads as the signed
// decimal int it spells, and as 0 when it spells none; the layout is narrow only
// when the last layout line after them says so; the language is a language code
// or nothing.
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "core/language_choice.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "platform/platform.h"

namespace {

// What a line means, written independently of the reader: an optional sign and
// decimal digits only, within the range of an int.
int expectedValue(const std::string& line) {
    const size_t digits = line.empty() || (line[0] != '+' && line[0] != '-') ? 0 : 1;
    if (digits == line.size()) return 0;
    for (size_t i = digits; i < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return 0;
    int value = 0;
    const char* first = line.data() + (line[0] == '+' ? 1 : 0);
    const auto result = std::from_chars(first, line.data() + line.size(), value);
    return result.ec == std::errc() && result.ptr == line.data() + line.size() ? value : 0;
}

std::vector<std::string> allLines(const uint8_t* data, size_t size) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    if (size > 0 && data[size - 1] != '\n') lines.push_back(line);
    if (lines.size() < 3) lines.resize(3);
    return lines;
}

bool expectNarrow(const std::vector<std::string>& lines) {
    bool narrow = false;
    for (size_t i = 3; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("layout", 0) == 0 && (line.size() == 6 || line[6] == ' ')) narrow = line == "layout narrow";
    }
    return narrow;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::captureConsole(true, false);
    TSettings settings;
    settings.saveDataFolder = fuzzsupport::workFolder().string();
    fuzzsupport::writeFile(settings.settingsFile(), data, size);
    settings.loadSettingsFromFile();

    const std::vector<std::string> lines = allLines(data, size);
    const int read[3] = {settings.videoFullscreen, settings.audioVolumeMusic, settings.audioVolumeEffects};
    for (int i = 0; i < 3; ++i) {
        if (read[i] != expectedValue(lines[i]))
            fuzzsupport::fail("line " + std::to_string(i + 1) + " \"" + lines[i] + "\" read as " +
                              std::to_string(read[i]) + ", expected " + std::to_string(expectedValue(lines[i])));
    }
    if ((settings.videoLayout == platform::Layout::Narrow) != expectNarrow(lines))
        fuzzsupport::fail(std::string("the layout read as ") +
                          (settings.videoLayout == platform::Layout::Narrow ? "narrow" : "wide"));
    if (!settings.language.empty() && !isLanguageCode(settings.language))
        fuzzsupport::fail("the language \"" + settings.language + "\" is no language code");
    return 0;
}
