#pragma once
// An image font: a font file rendered at one pixel size and style. The glyphs
// come from FreeType (through SDL2_ttf) in both backends, so text widths match.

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

private:
    // The interface measures the same few labels every frame: each is laid out once.
    mutable std::unordered_map<std::string, int> widths_;
};

// Opens font bytes at a size and style; nullptr (and a console line saying why)
// when they are not a font.
std::shared_ptr<Font> openFont(std::vector<unsigned char> bytes, const std::string& url, int size,
                               int style);

}  // namespace platform
