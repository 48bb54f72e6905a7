// Image fonts through SDL2_ttf (FreeType), shared by both backends so that text
// widths are the same with and without a display.
#include <SDL_ttf.h>

#include <climits>

#include "platform/font.h"
#include "platform/load_problems.h"

namespace platform {

namespace {
bool ensureTtf() {
    // TTF_Init runs only at the first call; its result is kept, so after a failure every later
    // open returns nullptr without trying again.
    static const bool ready = TTF_Init() == 0;
    return ready;
}
// face stores the TTF_Font type-erased; this casts it back.
TTF_Font* ttf(const Font& font) { return static_cast<TTF_Font*>(font.face.get()); }
}  // namespace

int Font::textWidth(const std::string& text) const {
    if (!face || text.empty()) return 0;
    if (const auto known = widths_.find(text); known != widths_.end()) return known->second;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(ttf(*this), text.c_str(), &w, &h) != 0) w = 0;  // not measured again each frame
    if (widths_.size() >= 1024) widths_.clear();  // bounded: typed names would grow it for ever
    widths_.emplace(text, w);
    return w;
}

int Font::height() const { return face ? TTF_FontHeight(ttf(*this)) : 0; }

std::shared_ptr<Font> openFont(std::vector<unsigned char> bytes, const std::string& url, int size,
                               int style) {
    if (size <= 0 || !ensureTtf()) return nullptr;
    // SDL_RWFromConstMem takes an int length, so anything above INT_MAX cannot be passed to it.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        reportUnreadable(url, bytes.empty() ? "empty, not a font" : "too large for a font");
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->url = url;
    font->size = size;
    font->style = style;
    // The RW reads straight from fileBytes, which must outlive the TTF_Font. fileBytes is declared
    // before face, so face is destroyed first. The 1 passed to TTF_OpenFontRW has it free the RW.
    font->fileBytes = std::move(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(font->fileBytes.data(), static_cast<int>(font->fileBytes.size()));
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!face) {
        reportUnreadable(url, std::string("not a font (") + TTF_GetError() + ")");
        return nullptr;
    }
    // Bit 1 is bold and bit 2 is italic: style 3 gives bold italic, and any other bits are
    // ignored.
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & 1) ttfStyle |= TTF_STYLE_BOLD;
    if (style & 2) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(face, ttfStyle);
    // The deleter closes the font when the last sharer of face lets go.
    font->face = std::shared_ptr<void>(face, [](void* f) { TTF_CloseFont(static_cast<TTF_Font*>(f)); });
    return font;
}

}  // namespace platform
