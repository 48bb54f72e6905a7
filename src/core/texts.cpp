/*
 * Keeps the spoken language's code and its catalogue in two file-scope variables, which speak sets
 * together. tr looks each English text up in that catalogue and falls back to the English.
 * speakFromDataFolder loads a catalogue from the data folder and goes back to English whenever
 * that fails.
 */
#include "core/texts.h"

#include "platform/picture_language.h"
#include "platform/platform.h"
#include "platform/stream.h"

namespace {
std::string spoken;
std::shared_ptr<const MessageCatalogue> current;
}  // namespace

// The result refers either to the catalogue's string, which lasts while `current` holds that
// catalogue, or to `english` itself.
const std::string& tr(const std::string& english) {
    if (!current) return english;
    const std::string* translated = current->find(english);
    return translated ? *translated : english;
}

const char* tr(const char* english) {
    // A null `english` comes back as null.
    if (!current || !english) return english;
    const std::string* translated = current->find(english);
    return translated ? translated->c_str() : english;
}

std::string fillIn(const std::string& pattern, const std::string& value) {
    std::string out = pattern;
    // Only the first "%s" is replaced; a pattern without one comes back unchanged.
    if (const size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

namespace texts {

// With no catalogue the answer is "en" whatever code was given to speak.
std::string language() { return current ? spoken : "en"; }

void speak(const std::string& code, std::shared_ptr<const MessageCatalogue> catalogue) {
    spoken = code;
    current = std::move(catalogue);
    // The pictures follow the texts; with no catalogue they get the empty code.
    platform::setPictureLanguage(current ? code : "");
}

std::string cataloguePath(const std::string& code) { return "locale/" + code + "/LC_MESSAGES/hollowmere.mo"; }

bool speakFromDataFolder(const std::string& code) {
    // Resetting first means a failed load leaves English rather than the language spoken before.
    speak("en", nullptr);
    // English needs no file and never fails.
    if (code.empty() || code == "en") return true;
    std::vector<uint8_t> bytes;
    std::string problem;
    if (!platform::readBytesQuietly(cataloguePath(code), bytes, problem)) {
        platform::print("the catalogue " + cataloguePath(code) + " cannot be read (" + problem +
                        "); the game speaks English");
        return false;
    }
    auto catalogue = std::make_shared<MessageCatalogue>();
    if (!catalogue->read(bytes, problem)) {
        platform::print("the catalogue " + cataloguePath(code) + " cannot be read (" + problem +
                        "); the game speaks English");
        return false;
    }
    speak(code, std::move(catalogue));
    return true;
}

}  // namespace texts
