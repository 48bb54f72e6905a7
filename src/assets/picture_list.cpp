/*
 * Parses the tab-separated picture list into entries, tells archive members from loose files and
 * builds their URLs, and parses the built-in list once.
 */
#include "assets/picture_list.h"

#include <cstdio>
#include <sstream>

// The text of content/assets/pictures.txt, generated into the build.
extern const char* const builtInPictureList;

bool PictureEntry::inArchive() const {
    // Only the prefixes "graphics/" and "Graphics/" count, and only with something after them.
    return name.size() > 9 && (name.compare(0, 9, "graphics/") == 0 || name.compare(0, 9, "Graphics/") == 0);
}

std::string PictureEntry::url() const {
    if (!inArchive()) return name;
    // The capitalised entries are named with the capitalised archive too.
    return (name[0] == 'G' ? "zip::Graphics.zip//" : "zip::graphics.zip//") + name;
}

std::vector<PictureEntry> parsePictureList(const std::string& text, std::vector<std::string>& errors) {
    std::vector<PictureEntry> entries;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped lines still count, so reported numbers match the text's own lines.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string column; std::getline(fields, column, '\t');) columns.push_back(column);
        PictureEntry entry;
        char x = 0;
        // For "graphics/gui/cursor.png\t32x32\t1\tcursor" width and height become 32 and cells 1;
        // getline keeps no empty column after a trailing tab, so such a line has three columns and
        // fails.
        if (columns.size() != 4 || columns[0].empty() ||
            std::sscanf(columns[1].c_str(), "%d%c%d", &entry.width, &x, &entry.height) != 3 || x != 'x' ||
            std::sscanf(columns[2].c_str(), "%d", &entry.cells) != 1 || entry.cells < 1) {
            errors.push_back("line " + std::to_string(lineNumber) + ": expected name, WxH, cells, what");
            continue;
        }
        entry.name = columns[0];
        entry.what = columns[3];
        entries.push_back(std::move(entry));
    }
    return entries;
}

const std::vector<PictureEntry>& knownPictures() {
    static const std::vector<PictureEntry> list = [] {
        // Errors in the built-in list are dropped here.
        std::vector<std::string> ignored;
        return parsePictureList(builtInPictureList, ignored);
    }();
    return list;
}
