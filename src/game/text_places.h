#pragma once
// Every text the game draws, grouped by where it is drawn: the room it has there
// and the size of the game's font it is drawn in. The content checker
// (hollowmere-tool texts) measures each text, in each language, with the game's
// own font and layout.

#include <memory>
#include <string>
#include <vector>

#include "core/message_catalogue.h"

struct TextPlace {
    std::string where;  // "the remark label"
    int fontSize = 24;  // the game's font, bold, at this size
    int width = 0;      // pixels of room
    std::vector<std::string> english;
};

// From the game's tables and the scene files of the data folder (the working folder).
std::vector<TextPlace> textPlaces();

// One line for each problem of a language's texts: a text its catalogue lacks,
// one wider than its room, a character the font cannot draw, a number the
// translation lost; and an objective the journal's page cannot hold. `catalogue`
// nullptr: English. The language spoken afterwards is English.
std::vector<std::string> textProblems(const std::string& language,
                                      std::shared_ptr<const MessageCatalogue> catalogue);
