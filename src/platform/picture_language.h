#pragma once
// Pictures with words in them come in each language the game speaks. The data
// pack keeps a language's version of a picture under "lang/CODE/" in the same
// place: "zip::graphics.zip//graphics/menu/1.png" in German is the member
// "lang/de/graphics/menu/1.png" of graphics.zip, and the plain file "logo.jpg"
// is "lang/de/logo.jpg". A picture without one is shown as it is.
//
// A picture keeps the name it was loaded by; only its pixels come from the
// language's version (Sheet::sourceUrl names the file they came from).

#include <string>

namespace platform {

// The language of the pictures from now on: "" or "en" for the pictures as they are.
void setPictureLanguage(const std::string& code);

// Where the pixels of the picture `url` are read from: the language's version
// when the pack has one, else `url` itself.
std::string pictureSource(const std::string& url);

// The language's version of `url`, whether or not the pack has it.
std::string pictureInLanguage(const std::string& url, const std::string& code);

}  // namespace platform
