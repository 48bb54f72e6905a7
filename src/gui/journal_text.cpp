/*
 * Turns an objective's kept English lines into paragraphs (the story text, the first all-dash
 * separator, then one per task) and from those into the lines the page shows. English paragraphs,
 * and untranslated ones that fit, keep their own line breaks; any other paragraph's translation is
 * rewrapped word by word. Every line's allowed width comes from lineWidth at the index it will
 * take in the output, so text wraps narrower once it reaches the portrait.
 */
#include "gui/journal_text.h"

#include <algorithm>

#include "core/texts.h"

namespace journaltext {

namespace {

// A separator is a non-empty line of dashes only, such as "-----".
bool isSeparator(const std::string& line) {
    return !line.empty() && line.find_first_not_of('-') == std::string::npos;
}

bool continuesTask(const std::string& line) { return line.starts_with("  "); }

struct Paragraph {
    std::vector<std::string> kept;  // its English lines
    bool separator = false;
};

// Before the first separator, every line joins one story paragraph. After it, a line that does not
// start with two spaces opens a new task, and a later dash line counts as a task line.
std::vector<Paragraph> split(const std::vector<std::string>& kept) {
    std::vector<Paragraph> out;
    bool inTasks = false;
    for (const std::string& line : kept) {
        if (!inTasks && isSeparator(line)) {
            out.push_back({{line}, true});
            inTasks = true;
        } else if (out.empty() || out.back().separator || (inTasks && !continuesTask(line))) {
            out.push_back({{line}, false});
        } else {
            out.back().kept.push_back(line);
        }
    }
    return out;
}

// Each kept line is checked at the page index it would take, starting from `first`.
bool fitsAsKept(const std::vector<std::string>& lines, int first,
                const std::function<int(const std::string&)>& width) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (width(lines[i]) > lineWidth(first + static_cast<int>(i))) return false;
    return true;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i > 0 ? "\n" : "") + lines[i];
    return out;
}

// Breaks a text at its spaces into lines of the widths the page gives, after
// the lines `out` holds already; a task's later lines are indented as in English.
// A word wider than its line stands alone on it.
void wrap(const std::string& text, bool task, std::vector<std::string>& out,
          const std::function<int(const std::string&)>& width) {
    std::vector<std::string> words;
    std::string word;
    // The added space flushes the last word. A line break counts as a space, so the kept breaks
    // are dropped.
    for (const char c : text + " ") {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // "* " stays with the first word.
    if (task && words.size() > 1 && words[0] == "*") {
        words[1] = "* " + words[1];
        words.erase(words.begin());
    }
    std::string line;
    for (const std::string& next : words) {
        std::string longer = line.empty() ? next : line + " " + next;
        // A line is only broken once it already holds a word, so a word wider than its line still
        // lands on it.
        if (!line.empty() && width(longer) > lineWidth(static_cast<int>(out.size()))) {
            out.push_back(line);
            longer = (task ? "  " : "") + next;
        }
        line = longer;
    }
    if (!line.empty()) out.push_back(line);
}

}  // namespace

// Index 10 gives y 370; 370 + 22 is not past 400, so the width is 664 - 253 = 411. Index 11 gives
// y 392, which crosses 400, so the width is 478 - 8 - 253 = 217.
int lineWidth(int index) {
    const int y = top + lineStep * index;
    return (y + lineStep > portraitTop ? portraitLeft - gap : right) - left;
}

// (600 - 150) / 22 rounds down to 20 lines.
int lineCount() { return (bottom - top) / lineStep; }

std::vector<std::string> paragraphs(const std::vector<std::string>& kept) {
    std::vector<std::string> out;
    for (const Paragraph& paragraph : split(kept))
        if (!paragraph.separator) out.push_back(joined(paragraph.kept));
    return out;
}

std::vector<std::string> lines(const std::vector<std::string>& kept, int count,
                               const std::function<int(const std::string&)>& width) {
    // The count is clamped, so a negative count shows nothing and an overlarge one shows every
    // line.
    const std::vector<std::string> shown(kept.begin(), kept.begin() + std::clamp(count, 0, static_cast<int>(kept.size())));
    // English is written as kept. In another language the page may run past
    // the portrait, where even the separator and an untranslated line must fit.
    const bool inEnglish = texts::language() == "en";
    std::vector<std::string> out;
    for (const Paragraph& paragraph : split(shown)) {
        if (paragraph.separator) {
            std::string line = paragraph.kept.front();
            while (!inEnglish && line.size() > 1 && width(line) > lineWidth(static_cast<int>(out.size()))) line.pop_back();
            out.push_back(line);
            continue;
        }
        const std::string english = joined(paragraph.kept);
        const std::string& translated = tr(english);
        if (translated == english && (inEnglish || fitsAsKept(paragraph.kept, static_cast<int>(out.size()), width))) {
            out.insert(out.end(), paragraph.kept.begin(), paragraph.kept.end());
            continue;
        }
        // A paragraph is wrapped as a task when its first kept line starts with "* ".
        wrap(translated, paragraph.kept.front().starts_with("* "), out, width);
    }
    return out;
}

}  // namespace journaltext
