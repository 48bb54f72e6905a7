#pragma once
// The start-up check of the picture archive: its directory must be readable,
// or every picture and the font would silently be missing.

#include <string>

namespace assets {

// "" when the zip archive at `path` opens and every entry of its directory and
// every member's local header can be read; otherwise the cause, in words.
std::string archiveDirectoryProblem(const std::string& path);

}  // namespace assets
