/*
 * Turns a text recording, one "frame N <event>" per line, into RecordedLine values and writes such
 * values back as text. parseRecording cuts the text into lines, drops '#' comments and blank
 * lines, splits each line into words with wordsOf and checks the frame number. readEvent then
 * reads the verb and its arguments. formatRecordedLine does the reverse and shares the kButtons
 * and kKeys tables with the parser, so a code that has a word is written as that word and read
 * back as the same code.
 */
#include "platform/recording.h"

#include <charconv>
#include <iterator>
#include <limits>

namespace platform {

namespace {

using Kind = InputEvent::Kind;

// Pairs a word of the file with the code it stands for.
struct Name {
    const char* word;
    int code;
};
constexpr Name kButtons[] = {{"left", 1}, {"right", 2}, {"middle", 3}};
constexpr Name kKeys[] = {{"backspace", 8}, {"enter", 13}, {"escape", 27}, {"space", 32}};

// The largest pointer position or frame number a file may give: far beyond any
// screen or session, small enough that no arithmetic on it overflows.
constexpr int64_t kMaxCoordinate = 100000;
constexpr int64_t kMaxFrame = std::numeric_limits<int>::max() / 2;

// Splits only on spaces and tabs, and runs of them give no empty words: " frame\t3  move 1 2"
// gives five words.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// from_chars must use up the whole word, so "12x" and "" fail, and so does "+5". `out` is left
// alone on failure.
bool number(std::string_view word, int64_t low, int64_t high, int64_t& out) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size() || value < low || value > high) return false;
    out = value;
    return true;
}

// A named code (left, escape) or a plain number in [1, high].
bool code(std::string_view word, const Name* names, size_t count, int high, int& out) {
    for (size_t i = 0; i < count; ++i)
        if (word == names[i].word) {
            out = names[i].code;
            return true;
        }
    int64_t value = 0;
    if (!number(word, 1, high, value)) return false;
    out = static_cast<int>(value);
    return true;
}

// What a damaged line shows in a message: bytes that are not printable as '?'.
std::string printable(std::string_view text) {
    // Each byte below 32 or above 126 becomes one '?', so a character of several bytes shows as
    // several marks.
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    return out;
}

// Falls back to the decimal code, so a key with no name, such as 65, is written as "65".
std::string nameOf(int value, const Name* names, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (names[i].code == value) return names[i].word;
    return std::to_string(value);
}

// Reads the event after "frame N"; returns what is wrong, or "" when it is fine.
std::string readEvent(const std::vector<std::string_view>& w, RecordedLine& out) {
    const std::string_view verb = w[2];
    const size_t args = w.size() - 3;
    auto expect = [&](size_t n, const char* what) -> std::string {
        if (args == n) return "";
        return "\"" + std::string(verb) + "\" takes " + what;
    };
    int64_t x = 0, y = 0;
    int c = 0;
    if (verb == "move") {
        if (auto e = expect(2, "x and y"); !e.empty()) return e;
        if (!number(w[3], -kMaxCoordinate, kMaxCoordinate, x) || !number(w[4], -kMaxCoordinate, kMaxCoordinate, y))
            return "the position of \"move\" must be two whole numbers";
        out.input = {Kind::Move, static_cast<int>(x), static_cast<int>(y)};
    } else if (verb == "press" || verb == "release") {
        if (auto e = expect(1, "a button (left, right or middle)"); !e.empty()) return e;
        if (!code(w[3], kButtons, std::size(kButtons), 3, c)) return "unknown button \"" + std::string(w[3]) + "\"";
        out.input = {verb == "press" ? Kind::Press : Kind::Release, c};
    } else if (verb == "keydown" || verb == "keyup") {
        if (auto e = expect(1, "a key (escape, space, backspace, enter or a code 1-255)"); !e.empty()) return e;
        if (!code(w[3], kKeys, std::size(kKeys), 255, c)) return "unknown key \"" + std::string(w[3]) + "\"";
        out.input = {verb == "keydown" ? Kind::KeyDown : Kind::KeyUp, c};
    } else if (verb == "char") {
        if (auto e = expect(1, "a character code 1-255"); !e.empty()) return e;
        if (!number(w[3], 1, 255, x)) return "a character code is a number from 1 to 255";
        out.input = {Kind::Char, static_cast<int>(x)};
    } else if (verb == "close") {
        if (auto e = expect(0, "nothing"); !e.empty()) return e;
        out.input = {Kind::Close};
    } else if (verb == "focus") {
        if (auto e = expect(1, "on or off"); !e.empty()) return e;
        if (w[3] != "on" && w[3] != "off") return "\"focus\" takes on or off";
        // The event's first value is 1 for on and 0 for off.
        out.input = {Kind::Focus, w[3] == "on" ? 1 : 0};
    } else if (verb == "clock" || verb == "seed") {
        if (auto e = expect(1, "a number"); !e.empty()) return e;
        const bool clock = verb == "clock";
        // The clock is capped at half of int64's range, while a seed may use all of it.
        if (!number(w[3], 0, clock ? std::numeric_limits<int64_t>::max() / 2 : std::numeric_limits<int64_t>::max(), x))
            return "\"" + std::string(verb) + "\" takes a whole number of at least 0";
        out.verb = clock ? RecordedLine::Verb::Clock : RecordedLine::Verb::Seed;
        out.value = x;
    } else if (verb == "end") {
        if (auto e = expect(0, "nothing"); !e.empty()) return e;
        out.verb = RecordedLine::Verb::End;
    } else {
        return "unknown event \"" + std::string(verb) + "\"";
    }
    return "";
}

}  // namespace

// Clears `out` first, so after a failure it holds the lines read before the bad one. `error` is
// set only on failure. Empty text gives true and no lines.
bool parseRecording(std::string_view text, const std::string& name, std::vector<RecordedLine>& out,
                    std::string& error) {
    out.clear();
    int lineNumber = 0;
    int lastFrame = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // After the last line pos passes the text's size and the loop ends. A last line with no
        // newline is still read.
        pos = end + 1;
        ++lineNumber;
        // Blank and comment-only lines are skipped but still counted, so the line numbers in
        // messages match the file.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = wordsOf(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = name + " line " + std::to_string(lineNumber) + ": " + what;
            return false;
        };
        // wordsOf treats a zero byte as part of a word, so such a line is turned away here before
        // its words are read.
        if (line.find('\0') != std::string_view::npos) return fail("the line holds a zero byte");
        int64_t frame = 0;
        if (words[0] != "frame" || words.size() < 3)
            return fail("expected \"frame N <event>\", found \"" + printable(line.substr(0, 60)) + "\"");
        if (!number(words[1], 0, kMaxFrame, frame))
            return fail("\"" + std::string(words[1].substr(0, 20)) + "\" is not a frame number");
        // Several events may share a frame, but frames never go back: "frame 5" after "frame 7"
        // fails.
        if (frame < lastFrame)
            return fail("frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame));
        RecordedLine recorded;
        recorded.frame = static_cast<int>(frame);
        recorded.lineNumber = lineNumber;
        if (const std::string what = readEvent(words, recorded); !what.empty()) return fail(what);
        lastFrame = recorded.frame;
        out.push_back(recorded);
    }
    return true;
}

// For values within the ranges parseRecording accepts, the text written here parses back to the
// same frame and event.
std::string formatRecordedLine(const RecordedLine& line) {
    std::string text = "frame " + std::to_string(line.frame) + " ";
    switch (line.verb) {
    case RecordedLine::Verb::Clock: return text + "clock " + std::to_string(line.value);
    case RecordedLine::Verb::Seed: return text + "seed " + std::to_string(line.value);
    case RecordedLine::Verb::End: return text + "end";
    case RecordedLine::Verb::Input: break;
    }
    const InputEvent& e = line.input;
    switch (e.kind) {
    case Kind::Move: return text + "move " + std::to_string(e.a) + " " + std::to_string(e.b);
    case Kind::Press: return text + "press " + nameOf(e.a, kButtons, std::size(kButtons));
    case Kind::Release: return text + "release " + nameOf(e.a, kButtons, std::size(kButtons));
    case Kind::KeyDown: return text + "keydown " + nameOf(e.a, kKeys, std::size(kKeys));
    case Kind::KeyUp: return text + "keyup " + nameOf(e.a, kKeys, std::size(kKeys));
    case Kind::Char: return text + "char " + std::to_string(e.a);
    case Kind::Close: return text + "close";
    case Kind::Focus: return text + (e.a ? "focus on" : "focus off");
    }
    // Reached only when kind holds no listed Kind. Then just "frame N " is returned.
    return text;
}

}  // namespace platform
