#pragma once
// Finding out by trying whether a file can be made at a path.

#include <string>

namespace platform {

// True when `path` names a regular file already, or a new file can be created
// there: one is created and removed again, leaving the folder as it was.
// Otherwise false, and `why` says what stands in the way (a folder of that
// name, a name too long for the file system, no permission...).
bool fileCanBeCreated(const std::string& path, std::string* why = nullptr);

}  // namespace platform
