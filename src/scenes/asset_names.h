#pragma once
// Where the scene code finds its pictures: every picture and the font are
// members of the archive "graphics.zip" in the working folder.

#include <string>

namespace sceneassets {

// "graphics/levels/x.jpg" -> "zip::graphics.zip//graphics/levels/x.jpg"
inline std::string graphicsUrl(const std::string& member) { return "zip::graphics.zip//" + member; }

// The effects a scene draws itself: the explosion's strip, and the cave
// tunnel's three sparks and their glows.
inline const std::string explosionFile = "explosion.png";  // in graphics/anim/
inline std::string sparkMember(int i) { return "graphics/levels/additional/spark" + std::to_string(i) + ".png"; }
inline std::string sparkGlowMember(int i) {
    return "graphics/levels/additional/sparkGlow" + std::to_string(i) + ".png";
}
inline constexpr int numberOfSparks = 3;

}  // namespace sceneassets
