#pragma once
// Textures of recently drawn strings. The game draws the same labels every
// frame, so rendering them through FreeType each time would be wasted work.
// Strings are rendered white; the draw colour is applied when drawing.
//
// The strings share a few large pages instead of one texture each: the names
// of a hidden-object list are then drawn from one texture, and the software
// OpenGL driver pays its per-texture cost once instead of for every label.
// A string too large for a page gets a texture of its own.

#include <SDL.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/font.h"

namespace platform::sdl {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};  // where the string lies on its texture
    };

    explicit TextCache(int pageWidth = 1024, int pageHeight = 256, size_t pageCount = 2)
        : pageWidth_(pageWidth), pageHeight_(pageHeight), pageCount_(pageCount) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache() { clear(); }

    // nullptr when the text cannot be rendered. The entry stays valid until
    // the next call. A text that failed is not tried again with that font:
    // a huge one would cost a long render every frame.
    const Entry* get(SDL_Renderer* renderer, const Font& font, const std::string& text);
    // Destroys the textures; call while their renderer still exists.
    void clear();
    // How many texts were rendered through FreeType, failures included.
    size_t renders() const { return renders_; }

private:
    using Key = std::pair<const void*, std::string>;
    using KeyView = std::pair<const void*, std::string_view>;
    // Looks keys up by view, so that a draw does not copy its string to find it.
    struct KeyLess {
        using is_transparent = void;
        static KeyView view(const Key& key) { return {key.first, key.second}; }
        static KeyView view(const KeyView& key) { return key; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const { return view(a) < view(b); }
    };
    struct Item {
        Key key;
        std::weak_ptr<void> face;  // a closed font's address may be reused by another
        Entry entry;
        bool ownTexture = false;   // not on a page
    };
    // Strings are laid on shelves, left to right, a new shelf below when a
    // row is full. A full page is only emptied as a whole.
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfTop = 0, shelfHeight = 0, shelfUsed = 0;
        std::list<Item> items;  // most recently used first
    };

    const Entry* find(const Font& font, const std::string& text);
    bool failedBefore(const Font& font, const std::string& text);
    const Entry* fail(const Font& font, const std::string& text);
    // The page a w x h string goes on, and where; nullptr when it must have a
    // texture of its own.
    Page* place(SDL_Renderer* renderer, int w, int h, SDL_Rect& at);
    bool newPage(SDL_Renderer* renderer);
    void emptyPage(Page& page);
    void forget(std::list<Item>& items, std::list<Item>::iterator item);

    int pageWidth_, pageHeight_;
    size_t pageCount_;
    std::list<Page> pages_;          // in the order they were (re)started; items keep their address
    std::list<Item> loose_;          // strings with a texture of their own, most recent first
    std::map<Key, std::pair<std::list<Item>*, std::list<Item>::iterator>, KeyLess> index_;
    std::map<Key, std::weak_ptr<void>, KeyLess> failed_;  // texts that could not be rendered, by font
    size_t renders_ = 0;
};

}  // namespace platform::sdl
