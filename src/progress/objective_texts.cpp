// The objectives of the journal. Objectives of one chapter share their story
// text and add one task each; every text ends with the separator and the tasks.

#include "progress/objective_texts.h"

namespace {

using Lines = std::vector<std::string>;

const std::string separator = "-----------------------------------------";

const Lines arrival = {
    "I'm finally here:  The Diziv Eda Zuduved.",
    "According to my father's journal, this is",
    "where he was supposed to come years ago.",
    "It looks quiet now, I thought I saw some",
    "lights when I parked the car. I must pay",
    "attention.",
};

const Lines inTheDark = {
    "I managed to get in the mansion. The lights",
    "are out and it's cold. I must find a way",
    "to turn the electricity on before I start",
    "searching.",
};

const Lines lightsOn = {
    "I managed to turn on the lights. That's a",
    "big house we have here.",
    "Now I must search the surroundings for",
    "clues.",
};

const Lines doctorsNotes = {
    "I found some notes that belong to a certain",
    "doctor Vizeze ViRudovar. He talks about a",
    "machinery and some crystals. I think these",
    "crystals are similar to the one I found",
    "in my father's belongings. I must find the",
    "rest, apparently one of them is hidden in",
    "the maze, in the backyard.",
};

const Lines blueCrystal = {
    "I found a blue crystal, it's identical to",
    "the one I have. Placed together, they",
    "discharge an energy... they vibrate.",
    "I must find the others.",
};

const Lines hiddenMessage = {
    "I managed to decipher a hidden message",
    "hidden in a metallic cylinder.",
    "For some reason, someone left clues about",
    "the crystals locations. Maybe he wants me",
    "to find them.",
};

const Lines island = {
    "There is an island, not far away from the",
    "shore. It's dark outside and I wasn't able",
    "to tell a lot, but it looks inhabited.",
    "If I were a strange scientist, I would",
    "certainly use it for my experiments.",
};

const Lines landing = {
    "After thirty minutes of sailing in straight",
    "line on a calm water I managed to get to",
    "the landing pier. The island is surrounded",
    "by a deadly silence. The place is as spooky",
    "as the house on the continent.",
};

const Lines ruins = {
    "I found some interesting ruins on the",
    "island but everything is old and ready",
    "to crash over me. I think that the",
    "crystal I'm looking for is buried here.",
};

const Lines thirdCrystal = {
    "I found it, it's as real and beautiful as",
    "the others. I can finally get out of this",
    "place. I'm thinking about returning to",
    "the house and take a look in the doctor's",
    "library, for more clues.",
};

const Lines cave = {
    "I entered a cave near the beach. Apparently",
    "someone went to a lot of effort in order to",
    "build a small shelter. A place he can use",
    "in order to hide from the others. It's",
    "certainly the secret location Rodorodo was",
    "referring to in his journal. I must find",
    "the last crystal.",
};

const Lines machinery = {
    "Here I am, facing the machinery that caused",
    "all of this trouble. All I need to do is",
    "activate it and bring all of them back,",
    "including my father.",
};

Lines objective(const Lines& narrative, const Lines& tasks) {
    Lines lines = narrative;
    lines.push_back(separator);
    lines.insert(lines.end(), tasks.begin(), tasks.end());
    return lines;
}

}  // namespace

std::vector<std::vector<std::string>> objectiveTexts() {
    return {
        /* 0 */ objective(arrival, {"* Break into the house"}),
        /* 1 */ objective(inTheDark, {"* Turn on the lights in the house"}),
        /* 2 */ objective(lightsOn, {"* Search the mansion rooms for clues"}),
        /* 3 */ objective(lightsOn, {"* Search the mansion rooms for clues",
                                     "* Find all the gears"}),
        /* 4 */ objective(doctorsNotes, {"* Find all pieces of the maze map"}),
        /* 5 */ objective(doctorsNotes, {"* Find all pieces of the maze map",
                                         "* Find the crystal hidden in the maze"}),
        /* 6 */ objective(blueCrystal, {"* Search for clues about the next crystal."}),
        /* 7 */ objective(hiddenMessage, {"* Find out where the spyglass points."}),
        /* 8 */ objective(island, {"* Find a way to get to the island"}),
        /* 9 */ objective(island, {"* Find a way to get to the island",
                                   "* Find the necessary pieces in order to",
                                   "  fix the boat"}),
        /* 10 */ objective(island, {"* Find a way to get to the island",
                                    "* Find the necessary pieces in order to",
                                    "  fix the boat",
                                    "* Navigate to the island"}),
        /* 11 */ objective(landing, {"* Explore the beach"}),
        /* 12 */ objective(landing, {"* Explore the beach",
                                     "* Pass the cemetery"}),
        /* 13 */ objective(landing, {"* Explore the beach",
                                     "* Pass the cemetery",
                                     "* Get into the catacombs underneath the",
                                     "  ruins"}),
        /* 14 */ objective(ruins, {"* Search for the crystal in the catacombs"}),
        /* 15 */ objective(thirdCrystal, {"* Search the library for more clues"}),
        /* 16 */ objective(thirdCrystal, {"* Search the library for more clues",
                                          "* Use the artefact to open the entry into",
                                          "  the cave"}),
        /* 17 */ objective(cave, {"* Explore the cave system",
                                  "* Find the last crystal"}),
        /* 18 */ objective(cave, {"* Explore the cave system",
                                  "* Find the last crystal",
                                  "* Break the entrance to the laboratory"}),
        /* 19 */ objective(machinery, {"* Activate the machinery"}),
    };
}
