#pragma once
// Where the scene code finds its pictures: every picture and the font are
// members of the archive "graphics.zip" in the working folder.

#include <string>

namespace sceneassets {

// "graphics/levels/x.jpg" -> "zip::graphics.zip//graphics/levels/x.jpg"
inline std::string graphicsUrl(const std::string& member) { return "zip::graphics.zip//" + member; }

}  // namespace sceneassets
