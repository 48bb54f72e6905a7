#pragma once
// The one list of pictures (and the font) the program loads by a fixed name,
// kept in content/assets/pictures.txt and built into the program. The content
// lint checks a data pack against it; tests check the code against it.

#include <string>
#include <vector>

struct PictureEntry {
    std::string name;  // archive member ("graphics/...") or plain file in the data folder
    int width = 0;     // of one cell; 0 for the font
    int height = 0;
    int cells = 1;
    std::string what;

    bool inArchive() const;
    // The URL the game loads it by.
    std::string url() const;
};

// Parses the list's text; a malformed line is reported in `errors` and skipped.
std::vector<PictureEntry> parsePictureList(const std::string& text, std::vector<std::string>& errors);

// The list as built into the program.
const std::vector<PictureEntry>& knownPictures();
