// The objectives of the journal. Objectives of one chapter share their story
// text and add one task each; every text ends with the separator and the tasks.
// Each story text and each task is one message, its lines broken where the
// journal breaks them in English; another language's journal wraps it anew.

#include "progress/objective_texts.h"

#include "platform/text_mark.h"

namespace {

using Lines = std::vector<std::string>;

// objective() inserts this line once per objective, between the narrative lines and the task
// lines.
const std::string separator = "-----------------------------------------";

// Splits at every '\n' and keeps empty pieces, so the result always has one more line than the
// text has breaks. "a\n\nb" gives {"a", "", "b"}, and an empty text gives one empty line.
Lines linesOf(const char* text) {
    Lines lines;
    std::string line;
    // Reads up to the terminating NUL, so text must point to a NUL-terminated string.
    for (const char* c = text; *c; ++c) {
        if (*c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += *c;
        }
    }
    // Pushes the text after the last break, or all of it if there was none. A text ending in '\n'
    // therefore yields a trailing empty line.
    lines.push_back(line);
    return lines;
}

// TRANSLATORS: the journal's story texts and its tasks ("* ..."): write running text;
// the journal breaks the lines to fit its page.
const Lines arrival = linesOf(
    N_("I'm finally here:  The Diziv Eda Zuduved.\n"
       "According to my father's journal, this is\n"
       "where he was supposed to come years ago.\n"
       "It looks quiet now, I thought I saw some\n"
       "lights when I parked the car. I must pay\n"
       "attention."));

// Like every narrative here, this is built once during static initialization, in file order and
// after separator. It is then copied into each objective that uses it.
const Lines inTheDark = linesOf(
    N_("I managed to get in the mansion. The lights\n"
       "are out and it's cold. I must find a way\n"
       "to turn the electricity on before I start\n"
       "searching."));

const Lines lightsOn = linesOf(
    N_("I managed to turn on the lights. That's a\n"
       "big house we have here.\n"
       "Now I must search the surroundings for\n"
       "clues."));

const Lines doctorsNotes = linesOf(
    N_("I found some notes that belong to a certain\n"
       "doctor Vizeze ViRudovar. He talks about a\n"
       "machinery and some crystals. I think these\n"
       "crystals are similar to the one I found\n"
       "in my father's belongings. I must find the\n"
       "rest, apparently one of them is hidden in\n"
       "the maze, in the backyard."));

const Lines blueCrystal = linesOf(
    N_("I found a blue crystal, it's identical to\n"
       "the one I have. Placed together, they\n"
       "discharge an energy... they vibrate.\n"
       "I must find the others."));

const Lines hiddenMessage = linesOf(
    N_("I managed to decipher a hidden message\n"
       "hidden in a metallic cylinder.\n"
       "For some reason, someone left clues about\n"
       "the crystals locations. Maybe he wants me\n"
       "to find them."));

// Objectives 8, 9 and 10 share this text.
const Lines island = linesOf(
    N_("There is an island, not far away from the\n"
       "shore. It's dark outside and I wasn't able\n"
       "to tell a lot, but it looks inhabited.\n"
       "If I were a strange scientist, I would\n"
       "certainly use it for my experiments."));

const Lines landing = linesOf(
    N_("After thirty minutes of sailing in straight\n"
       "line on a calm water I managed to get to\n"
       "the landing pier. The island is surrounded\n"
       "by a deadly silence. The place is as spooky\n"
       "as the house on the continent."));

const Lines ruins = linesOf(
    N_("I found some interesting ruins on the\n"
       "island but everything is old and ready\n"
       "to crash over me. I think that the\n"
       "crystal I'm looking for is buried here."));

const Lines thirdCrystal = linesOf(
    N_("I found it, it's as real and beautiful as\n"
       "the others. I can finally get out of this\n"
       "place. I'm thinking about returning to\n"
       "the house and take a look in the doctor's\n"
       "library, for more clues."));

const Lines cave = linesOf(
    N_("I entered a cave near the beach. Apparently\n"
       "someone went to a lot of effort in order to\n"
       "build a small shelter. A place he can use\n"
       "in order to hide from the others. It's\n"
       "certainly the secret location Rodorodo was\n"
       "referring to in his journal. I must find\n"
       "the last crystal."));

// Only objective 19, the last in the list, uses this text.
const Lines machinery = linesOf(
    N_("Here I am, facing the machinery that caused\n"
       "all of this trouble. All I need to do is\n"
       "activate it and bring all of them back,\n"
       "including my father."));

// Copies the narrative, adds the separator, then appends every task's lines in order. Objective 3
// thus has the four lines of lightsOn, the separator and two task lines, seven in all. A task with
// a break, like the boat task, adds two lines, and the second keeps the two spaces that indent it
// under the bullet.
Lines objective(const Lines& narrative, const std::vector<const char*>& tasks) {
    Lines lines = narrative;
    lines.push_back(separator);
    for (const char* task : tasks) {
        // Each task is split on its own, so a break inside one task never joins it to the next
        // task.
        const Lines taskLines = linesOf(task);
        lines.insert(lines.end(), taskLines.begin(), taskLines.end());
    }
    return lines;
}

}  // namespace

// Builds a new list on each call. A text's position in the list is its objective number, 0 to 19,
// and createNewGame sizes its objective table from the list's length. Within a chapter each
// objective repeats the tasks of the one before and adds one, so going from 9 to 10 keeps the two
// earlier tasks and shows a third.
std::vector<std::vector<std::string>> objectiveTexts() {
    return {
        /* 0 */ objective(arrival, {N_("* Break into the house")}),
        /* 1 */ objective(inTheDark, {N_("* Turn on the lights in the house")}),
        /* 2 */ objective(lightsOn, {N_("* Search the mansion rooms for clues")}),
        /* 3 */ objective(lightsOn, {N_("* Search the mansion rooms for clues"),
                                     N_("* Find all the gears")}),
        /* 4 */ objective(doctorsNotes, {N_("* Find all pieces of the maze map")}),
        /* 5 */ objective(doctorsNotes, {N_("* Find all pieces of the maze map"),
                                         N_("* Find the crystal hidden in the maze")}),
        /* 6 */ objective(blueCrystal, {N_("* Search for clues about the next crystal.")}),
        /* 7 */ objective(hiddenMessage, {N_("* Find out where the spyglass points.")}),
        /* 8 */ objective(island, {N_("* Find a way to get to the island")}),
        /* 9 */ objective(island, {N_("* Find a way to get to the island"),
                                   N_("* Find the necessary pieces in order to\n  fix the boat")}),
        /* 10 */ objective(island, {N_("* Find a way to get to the island"),
                                    N_("* Find the necessary pieces in order to\n  fix the boat"),
                                    N_("* Navigate to the island")}),
        /* 11 */ objective(landing, {N_("* Explore the beach")}),
        /* 12 */ objective(landing, {N_("* Explore the beach"),
                                     N_("* Pass the cemetery")}),
        /* 13 */ objective(landing, {N_("* Explore the beach"),
                                     N_("* Pass the cemetery"),
                                     N_("* Get into the catacombs underneath the\n  ruins")}),
        /* 14 */ objective(ruins, {N_("* Search for the crystal in the catacombs")}),
        /* 15 */ objective(thirdCrystal, {N_("* Search the library for more clues")}),
        /* 16 */ objective(thirdCrystal, {N_("* Search the library for more clues"),
                                          N_("* Use the artefact to open the entry into\n  the cave")}),
        /* 17 */ objective(cave, {N_("* Explore the cave system"),
                                  N_("* Find the last crystal")}),
        /* 18 */ objective(cave, {N_("* Explore the cave system"),
                                  N_("* Find the last crystal"),
                                  N_("* Break the entrance to the laboratory")}),
        /* 19 */ objective(machinery, {N_("* Activate the machinery")}),
    };
}
