#pragma once
// A compiled message catalogue (the .mo files msgfmt writes): the English text of
// each message and what it reads in one language.
//
// The game reads the file itself instead of through the C library's gettext:
// that one takes its language from the process's locale, which must then be
// installed on the machine, while the player's setting and --lang choose any
// language the data pack has, and tests change it between cases.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CatalogueHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

class MessageCatalogue {
public:
    // Reads the bytes of a .mo file (of either byte order). False, with `problem`
    // saying why, when they are not one; the catalogue is then empty.
    bool read(const std::vector<uint8_t>& bytes, std::string& problem);

    // The translation of `english`, or nullptr when the catalogue has none.
    // Messages with plural forms are found by their singular and give their first form.
    const std::string* find(std::string_view english) const;

    size_t size() const { return translations_.size(); }
    // Every English text the catalogue translates (not in any order).
    std::vector<std::string> englishTexts() const;

private:
    std::unordered_map<std::string, std::string, CatalogueHash, std::equal_to<>> translations_;
};
