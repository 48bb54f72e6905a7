#pragma once
// The lines of an objective as the journal writes them on its left page.
//
// The progress record keeps an objective as English lines (the story text, the
// separator, then the tasks, each "* " and its continuations "  "). In English
// they are written as kept. In another language each of those paragraphs is one
// message: its translation is broken anew into lines that fit the page, and
// lines low enough to meet the portrait keep left of it.

#include <functional>
#include <string>
#include <vector>

namespace journaltext {

constexpr int left = 253;         // where every line starts
constexpr int top = 150;          // the first line's y
constexpr int lineStep = 22;      // from one line to the next
constexpr int right = 664;        // the page's writing ends before its fold
constexpr int portraitLeft = 478; // the portrait covers the page from here...
constexpr int portraitTop = 400;  // ...and from here down
constexpr int bottom = 600;       // no line reaches below the paper's margin
constexpr int gap = 8;            // kept between a line and the portrait

// How wide line `index` may be.
int lineWidth(int index);
// How many lines the page holds.
int lineCount();

// The lines to write for an objective's kept lines (the first `count` of them),
// measuring text with `width`.
std::vector<std::string> lines(const std::vector<std::string>& kept, int count,
                               const std::function<int(const std::string&)>& width);

// The objective's paragraphs as the catalogue knows them: the story text, then
// each task, their kept lines joined by line breaks. The separator is none.
std::vector<std::string> paragraphs(const std::vector<std::string>& kept);

}  // namespace journaltext
