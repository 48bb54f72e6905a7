#pragma once
// An image font: a font file rendered at one pixel size and style. The glyphs
// come from FreeType (through SDL2_ttf) in both backends, so text widths match.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

struct Font {
    std::string url;
    int size = 0;
    int style = 0;
    std::vector<unsigned char> fileBytes;  // the font file, kept alive for FreeType
    std::shared_ptr<void> face;            // the opened TTF_Font

    int textWidth(const std::string& text) const;
    int height() const;

    // The text with every character this font has no glyph for, and every byte
    // that is not part of a UTF-8 character (the profile list is 8-bit text),
    // replaced by U+FFFD, or by "?" when the font lacks that too: a name in
    // another script shows as marks instead of a blank row.
    std::string drawable(const std::string& text) const;
    // drawable(text), cut to as many whole characters as fit `maxWidth` pixels
    // with "..." after them when it is wider. Remembered, as widths are.
    std::string fitted(const std::string& text, int maxWidth) const;

private:
    // The interface measures the same few labels every frame: each is laid out
    // once. A text that cannot be measured is remembered as 0 wide.
    mutable std::unordered_map<std::string, int> widths_;
    // fitted(): text -> (width -> what is drawn). Looked up without copying the text.
    mutable std::map<std::string, std::map<int, std::string>, std::less<>> fitted_;
};

// Opens font bytes at a size and style; nullptr (and a console line saying why)
// when they are not a font.
std::shared_ptr<Font> openFont(std::vector<unsigned char> bytes, const std::string& url, int size,
                               int style);

}  // namespace platform
