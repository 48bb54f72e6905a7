#pragma once
// Scene files are parsed under limits, so that a damaged or hostile file costs
// little: a size limit; the file's own entities expanded while parsing, at most
// 10 000 references and 256 KB of copies (and under libxml2's amplification
// guard), never fetched from outside; every message of the parser collected for
// the game's console instead of standard error.

#include <cstddef>
#include <string>
#include <vector>

struct _xmlDoc;

namespace scenexml {

// A scene file is a few kilobytes; a hundred times that is refused.
constexpr std::size_t maxSceneFileBytes = 1024 * 1024;

// Parses the bytes of the scene file `name`. Returns the document (free it with
// xmlFreeDoc) or nullptr; `messages` receives what the parser said, each line
// starting "line N: " when the parser knows the line.
_xmlDoc* parseSceneXml(const std::string& bytes, const std::string& name, std::vector<std::string>& messages);

}  // namespace scenexml
