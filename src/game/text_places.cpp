/*
 * Lists every text the game draws with its font size and room, and checks one language against
 * them. textPlaces gathers the English from the story tables, the scene files level0.xml to
 * level85.xml, the interaction rules, a fresh game's inventory, the map and the message tables.
 * textProblems hands each place to a Checker, which looks each text up in the catalogue, measures
 * it with the game's own font, compares its numbers with the English and collects problems without
 * duplicates. The journal check changes the spoken language and sets English again at its end.
 */
#include "game/text_places.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/globals.h"
#include "core/texts.h"
#include "gui/gui.h"
#include "gui/journal_text.h"
#include "interactions/rule_types.h"
#include "menus/letter_row.h"
#include "menus/menu.h"
#include "menus/story.h"
#include "menus/story_texts.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/objective_texts.h"
#include "scenes/scene.h"

namespace {

constexpr int sceneCount = 86;
const std::string fontUrl = "zip::graphics.zip//graphics/Melbourne_reg.otf";

// The rooms, from the pictures the texts are drawn on and where (1280 x 768 layout).
constexpr int dialogueRoom = 840;      // storyBox.png, 880 wide at x 380, the line from x 400
constexpr int introRoom = 742;         // storyBox.png centred at 640, the line from x 318
constexpr int remarkRoom = 968;        // blacklabel.png, 1000 wide, the line centred in it
constexpr int objectNameRoom = 190;    // the found box from x 145 to its rim at 336; the tooltip is 220
// The search list's columns lie 172 apart; a name may reach a little into the
// gap its neighbour leaves: the widest English one is 175 pixels.
constexpr int searchNameRoom = 176;
constexpr int mapRight = 940;          // map_1.png and map_2.png end at x 948
constexpr int menuLineRoom = 1240;     // centred on the 1280 screen
constexpr int nameProblemRoom = 600;   // under the name entry's window
constexpr int saveBoxRoom = 560;       // the box is 600 wide
constexpr int saveBoxOkRoom = 104;     // its OK button is 120 wide
constexpr int saveNoticeRoom = 1200;   // the strip under the line is 40 wider than the line

// Walks the effect tree depth first, taking Message texts from each effect and then from its then
// and otherwise branches, in order of appearance; duplicates are kept here and removed later by
// addUnique.
void collectMessages(const interactions::Effects& effects, std::vector<std::string>& out) {
    for (const interactions::Effect& effect : effects) {
        if (effect.op == interactions::Effect::Op::Message) out.push_back(effect.text);
        collectMessages(effect.then, out);
        collectMessages(effect.otherwise, out);
    }
}

std::vector<std::string> ruleMessages() {
    std::vector<std::string> out;
    for (const auto& rule : interactions::useRules()) collectMessages(rule.effects, out);
    for (const auto& rule : interactions::handRules()) collectMessages(rule.effects, out);
    for (const auto& rule : interactions::pickupRules()) {
        collectMessages(rule.before, out);
        collectMessages(rule.after, out);
    }
    return out;
}

// Keeps the first occurrence, found by a linear search.
void addUnique(std::vector<std::string>& to, const std::string& text) {
    if (std::find(to.begin(), to.end(), text) == to.end()) to.push_back(text);
}

// A space is appended so a number at the end is flushed too: "Take 3 of 12" yields "3" and "12".
// Only digits count, so a decimal point splits "3.5" into "3" and "5".
std::vector<std::string> numbersIn(const std::string& text) {
    std::vector<std::string> out;
    std::string number;
    for (const char c : text + " ") {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
        } else if (!number.empty()) {
            out.push_back(number);
            number.clear();
        }
    }
    return out;
}

// Line breaks are shown as a backslash and n, so each problem stays on one console line.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

class Checker {
public:
    Checker(std::string language, std::shared_ptr<const MessageCatalogue> catalogue)
        : language_(std::move(language)), catalogue_(std::move(catalogue)) {}

    // The text as the game shows it, or nullptr (and a problem) when the catalogue lacks it.
    const std::string* shown(const std::string& english, const std::string& where) {
        // A null catalogue means English: the text is returned unchanged and is never reported
        // missing.
        if (!catalogue_) return &english;
        if (const std::string* translated = catalogue_->find(english)) return translated;
        problem(where + ": no translation of " + quoted(english));
        return nullptr;
    }

    void measure(const std::string& english, const std::string& text, const std::string& where, int size,
                 int width) {
        // A font that cannot load has already been reported by font(), and the text is then not
        // measured at all.
        const platform::FontPtr& face = font(size);
        if (!face) return;
        if (face->drawable(text) != text) problem(where + ": " + quoted(text) + " holds a character the font lacks");
        // The comparison is strict: a text exactly as wide as its room passes.
        if (const int wide = face->textWidth(text); wide > width)
            problem(where + ": " + quoted(text) + " is " + std::to_string(wide) + " pixels wide, the room " +
                    std::to_string(width));
        // Every number of the English must appear somewhere in the translation, in any order:
        // English "3 of 12" against a text that keeps only 12 reports 3 as lost.
        const std::vector<std::string> kept = numbersIn(text);
        for (const std::string& number : numbersIn(english))
            if (std::find(kept.begin(), kept.end(), number) == kept.end())
                problem(where + ": " + quoted(text) + " lost the number " + number + " of " + quoted(english));
    }

    void check(const TextPlace& place) {
        for (const std::string& english : place.english)
            if (const std::string* text = shown(english, place.where))
                measure(english, *text, place.where, place.fontSize, place.width);
    }

    // The notice is a template with the reason filled in, so it is measured once per possible
    // reason, each translated first; a reason without a translation is reported and skipped.
    void checkSaveNotice() {
        const std::string where = "the line about a failed save";
        const std::string* notice = shown(saveFailed::notice, where);
        if (!notice) return;
        std::vector<std::string> reasons = platform::writeProblemsSaid();
        reasons.push_back(untouchedSave::newer);
        reasons.push_back(untouchedSave::stuck);
        for (const std::string& reason : reasons)
            if (const std::string* why = shown(reason, where))
                measure(saveFailed::notice, fillIn(*notice, *why), where, 24, saveNoticeRoom);
    }

    void checkJournal() {
        const platform::FontPtr& face = font(24);
        if (!face) return;
        // The checked language is spoken while the journal is laid out, and English again after
        // it; the early return on a missing font comes before this, so it leaves the language
        // unchanged.
        texts::speak(language_, catalogue_);
        const std::vector<std::vector<std::string>> objectives = objectiveTexts();
        for (size_t n = 0; n < objectives.size(); ++n) {
            const std::string where = "objective " + std::to_string(n) + " in the journal";
            for (const std::string& paragraph : journaltext::paragraphs(objectives[n])) shown(paragraph, where);
            // Lines are broken with the game's own size-24 widths, then their count is checked
            // against the page, and each line is measured against the room for its own index.
            const std::vector<std::string> lines = journaltext::lines(
                objectives[n], static_cast<int>(objectives[n].size()),
                [&](const std::string& text) { return face->textWidth(text); });
            if (static_cast<int>(lines.size()) > journaltext::lineCount())
                problem(where + ": " + std::to_string(lines.size()) + " lines, the page holds " +
                        std::to_string(journaltext::lineCount()));
            for (size_t j = 0; j < lines.size(); ++j) {
                if (face->drawable(lines[j]) != lines[j])
                    problem(where + ": " + quoted(lines[j]) + " holds a character the font lacks");
                if (const int wide = face->textWidth(lines[j]); wide > journaltext::lineWidth(static_cast<int>(j)))
                    problem(where + ": line " + quoted(lines[j]) + " is " + std::to_string(wide) +
                            " pixels wide, the room " + std::to_string(journaltext::lineWidth(static_cast<int>(j))));
            }
        }
        texts::speak("en", nullptr);
    }

    std::vector<std::string> problems;

private:
    const platform::FontPtr& font(int size) {
        // fonts_[size] inserts an empty entry on first use, so a failed load is tried again at
        // each call and reported again, with the duplicate line dropped by problem().
        auto& face = fonts_[size];
        if (!face) face = platform::loadImageFont(fontUrl, size, platform::FONT_BOLD);
        if (!face) problem("the game's font " + fontUrl + " cannot be read");
        return face;
    }

    void problem(const std::string& line) {
        // Each line is prefixed with the language; an identical line is kept once.
        const std::string said = language_ + ": " + line;
        if (std::find(problems.begin(), problems.end(), said) == problems.end()) problems.push_back(said);
    }

    std::string language_;
    std::shared_ptr<const MessageCatalogue> catalogue_;
    std::map<int, platform::FontPtr> fonts_;
};

}  // namespace

std::vector<TextPlace> textPlaces() {
    std::vector<TextPlace> places;
    // The dialogue place takes every line of the dialogue table in order, duplicates included.
    TextPlace dialogue{"a line of the dialogue box", 24, dialogueRoom, {}};
    for (const auto& line : storytexts::dialogueLines) dialogue.english.push_back(line.line);
    places.push_back(dialogue);
    places.push_back({"a line of the intro", 32, introRoom,
                      {storytexts::introLines.begin(), storytexts::introLines.end()}});

    TextPlace remarks{"the remark label", 24, remarkRoom, {remark::cannotGoThere, remark::missingItemFirst,
                                                            remark::tooDark}};
    TextPlace search{"a name in the search list", 24, searchNameRoom, {}};
    for (int n = 0; n < sceneCount; ++n) {
        TScene scene;
        // Each level file is parsed into a throwaway TScene whose sceneID is set to -1 first; only
        // hotspot texts and hidden-object names are taken from it.
        scene.sceneID = -1;
        scene.parseDoc("level" + std::to_string(n) + ".xml");
        for (const auto& hotspot : scene.sceneHotspot)
            if (hotspot.text != "null" && !hotspot.text.empty()) addUnique(remarks.english, hotspot.text);
        for (const auto& object : scene.ho)
            if (!object.objectName.empty()) addUnique(search.english, object.objectName);
    }
    for (const std::string& message : ruleMessages()) addUnique(remarks.english, message);
    places.push_back(remarks);
    places.push_back(search);

    // A freshly created game supplies the inventory names, whatever a running game holds.
    TGameLogic fresh;
    fresh.createNewGame();
    TextPlace names{"an object's name in the tooltip and the found box", 24, objectNameRoom, {}};
    for (const auto& object : fresh.InvetoryObject) addUnique(names.english, object.name);
    places.push_back(names);

    for (const MapPlace& place : mapPlaces())
        places.push_back({"a place on the map", 24, mapRight - (place.x + 90), {place.name}});

    places.push_back({"the main menu's line about a saved game", 32, menuLineRoom,
                      {saveMessage::newer, saveMessage::newerNext, saveMessage::unreadable, saveMessage::stuckNext,
                       saveMessage::keptNext}});
    places.push_back({"the name entry's refusal", 32, nameProblemRoom,
                      {nameMessage::empty, nameMessage::taken, nameMessage::unsaveable}});
    places.push_back({"a wide key of the name entry's letters", 32, letterrow::wideKeyRoom,
                      {letterrow::spaceWord, letterrow::clearWord}});

    TextPlace saveBox{"the box about a failed save", 24, saveBoxRoom, {saveFailed::title, saveFailed::advice}};
    // The box may show any write problem the platform says, plus the two untouched-save reasons,
    // each measured in the box's room.
    for (const std::string& reason : platform::writeProblemsSaid()) saveBox.english.push_back(reason);
    saveBox.english.push_back(untouchedSave::newer);
    saveBox.english.push_back(untouchedSave::stuck);
    places.push_back(saveBox);
    places.push_back({"the OK of the box about a failed save", 24, saveBoxOkRoom, {saveFailed::ok}});
    return places;
}

std::vector<std::string> textProblems(const std::string& language,
                                      std::shared_ptr<const MessageCatalogue> catalogue) {
    Checker checker(language, std::move(catalogue));
    // The journal check comes last and leaves English spoken.
    for (const TextPlace& place : textPlaces()) checker.check(place);
    checker.checkSaveNotice();
    checker.checkJournal();
    return checker.problems;
}
