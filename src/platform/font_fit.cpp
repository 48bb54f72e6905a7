// What a font shows of a text: a visible mark for each character it cannot
// draw, and a cut with an ellipsis where the text is wider than its place.
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace platform {

namespace {

constexpr std::string_view kEllipsis = "...";
constexpr char32_t kReplacement = 0xFFFD;

// The character at text[at]: its code point and length in bytes. The length
// is 0 when no well-formed UTF-8 character starts there.
struct Decoded {
    char32_t codePoint = 0;
    size_t length = 0;
};

Decoded decodeUtf8(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t codePoint = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) return {};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {};
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not characters.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return {};
    return {codePoint, length};
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// The drawable form of the first `limit` characters of a text, where each of
// its characters starts, and whether that was the whole text.
struct Drawable {
    std::string text;
    std::vector<size_t> starts;
    bool whole = true;
};

Drawable drawableOf(TTF_Font* face, std::string_view text, size_t limit) {
    const std::string replacement = TTF_GlyphIsProvided32(face, kReplacement) ? "\xEF\xBF\xBD" : "?";
    Drawable out;
    for (size_t at = 0; at < text.size();) {
        if (out.starts.size() == limit) {
            out.whole = false;
            break;
        }
        out.starts.push_back(out.text.size());
        const Decoded c = decodeUtf8(text, at);
        const bool shown = c.length > 0 && (c.codePoint == ' ' || (!isControl(c.codePoint) &&
                                                                   TTF_GlyphIsProvided32(face, c.codePoint) != 0));
        if (shown) out.text.append(text.substr(at, c.length));
        else out.text += replacement;
        at += c.length > 0 ? c.length : 1;
    }
    return out;
}

// A text that cannot be measured never fits.
int measure(TTF_Font* face, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0 ? w : INT_MAX;
}

// The first `count` characters, without the spaces they end in, and the ellipsis.
std::string cut(const Drawable& d, size_t count) {
    std::string out = d.text.substr(0, count < d.starts.size() ? d.starts[count] : d.text.size());
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += kEllipsis;
    return out;
}

}  // namespace

std::string Font::drawable(const std::string& text) const {
    if (!face) return text;
    return drawableOf(static_cast<TTF_Font*>(face.get()), text, SIZE_MAX).text;
}

std::string Font::fitted(const std::string& text, int maxWidth) const {
    if (!face) return text;
    if (const auto known = fitted_.find(text); known != fitted_.end())
        if (const auto atWidth = known->second.find(maxWidth); atWidth != known->second.end()) return atWidth->second;

    auto* ttfFace = static_cast<TTF_Font*>(face.get());
    // Every glyph of a font moves the pen on; more characters than twice the
    // pixels are never all shown, and a huge text is never laid out whole.
    const size_t limit = static_cast<size_t>(std::max(maxWidth, 0)) * 2 + 8;
    const Drawable d = drawableOf(ttfFace, text, limit);
    std::string shown;
    if (d.whole && measure(ttfFace, d.text) <= maxWidth) {
        shown = d.text;
    } else {
        // The most characters that fit with the ellipsis after them.
        size_t fits = 0, tooMany = d.whole ? d.starts.size() : d.starts.size() + 1;
        while (tooMany - fits > 1) {
            const size_t middle = fits + (tooMany - fits) / 2;
            if (measure(ttfFace, cut(d, middle)) <= maxWidth) fits = middle;
            else tooMany = middle;
        }
        shown = cut(d, fits);
    }
    if (fitted_.size() >= 256) fitted_.clear();  // bounded, as widths are
    fitted_[text][maxWidth] = shown;
    return shown;
}

}  // namespace platform
