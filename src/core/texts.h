#pragma once
// The words the player reads, in the language the game speaks.
//
// Every such text is written in English where the game uses it and is looked up
// in the language's catalogue where it is shown: the progress record and the
// scene files keep the English, so a save reads the same in every language. A
// text the catalogue lacks is shown in English.

#include <memory>
#include <string>

#include "core/message_catalogue.h"
#include "platform/text_mark.h"

// The text in the language spoken now.
const std::string& tr(const std::string& english);
const char* tr(const char* english);

// `pattern` with its "%s" replaced by `value`: a sentence with a part that
// changes keeps the order its language needs.
std::string fillIn(const std::string& pattern, const std::string& value);

namespace texts {

// The language spoken now: its code, "en" for English.
std::string language();

// Speaks `code` from `catalogue` (nullptr: English).
void speak(const std::string& code, std::shared_ptr<const MessageCatalogue> catalogue);

// The catalogue of a language in the data folder.
std::string cataloguePath(const std::string& code);

// Speaks `code` with its catalogue from the data folder; English, with a console
// line saying why, when the catalogue is missing or cannot be read.
bool speakFromDataFolder(const std::string& code);

}  // namespace texts
