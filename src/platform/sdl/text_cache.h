#pragma once
// Textures of recently drawn strings. The game draws the same labels every
// frame, so rendering them through FreeType each time would be wasted work.
// Strings are rendered white; the draw colour is applied when drawing.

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
        int width = 0, height = 0;
    };

    explicit TextCache(size_t capacity = 256) : capacity_(capacity) {}
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache() { clear(); }

    // nullptr when the text cannot be rendered.
    const Entry* get(SDL_Renderer* renderer, const Font& font, const std::string& text);
    // Destroys the textures; call while their renderer still exists.
    void clear();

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
    };

    void evict(std::list<Item>::iterator item);

    size_t capacity_;
    std::list<Item> items_;  // most recently used first
    std::map<Key, std::list<Item>::iterator, KeyLess> index_;
};

}  // namespace platform::sdl
