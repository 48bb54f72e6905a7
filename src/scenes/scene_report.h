#pragma once
// A readable account of one scene file and of everything in it that the game
// would trip over, for content authors (hollowmere-tool scene N).

#include <string>
#include <vector>

namespace scenereport {

struct SceneReport {
    std::vector<std::string> lines;     // what the scene holds, entry by entry
    std::vector<std::string> problems;  // empty when the scene is sound
};

// Reads "levels/levelN.xml" and loads its pictures from "graphics.zip" in the
// working folder, the way the game does when it enters scene N.
SceneReport describeScene(int n);

}  // namespace scenereport
