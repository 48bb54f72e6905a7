#pragma once
// Files and folders on disk. Paths may use "\" as separators, as the game's data
// does; they are translated to this system's separator here.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class FileType { None = 0, File = 1, Directory = 2 };

// "\" and "/" both separate folders; the result uses "/".
std::string nativePath(const std::string& path);

FileType fileType(const std::string& path);
int64_t fileSize(const std::string& path);            // -1 when not a file
bool createFile(const std::string& path);             // empty file, replacing any
bool deleteFile(const std::string& path);
bool createDirectory(const std::string& path);        // with every missing parent
bool readLines(const std::string& path, std::vector<std::string>& lines);  // "\r" dropped
bool readWholeFile(const std::string& path, std::string& out);
// Writes the whole file through a temporary beside it and a rename, so that a
// crash or a full disk never leaves a half-written file in place of the old one.
// On failure `why` says what a player can act on: "the disk is full", "the folder
// is not writable", ...
bool writeWholeFile(const std::string& path, const std::string& content, std::string* why = nullptr);
// The causes writeWholeFile names in its own words (other causes are the
// system's): the player reads them, translated, where a save failed.
const std::vector<std::string>& writeProblemsSaid();
// Tests stop the next writeWholeFile at one of its steps, as a full disk, a
// crash after the temporary file is written, or a failed rename would.
enum class WriteFault { None, DiskFull, CrashBeforeRename, RenameFails };
void injectWriteFault(WriteFault fault);

// Removes the temporary files writeWholeFile left in `folder` when a game was
// killed while writing (settings, profiles and saves); one still being written by
// another running game is left alone. Returns the names removed.
std::vector<std::string> removeStaleTemporaryFiles(const std::string& folder);

// Gives a file a new name in the same file system; never replaces an existing file.
bool renameFile(const std::string& from, const std::string& to);

// The path as given when it exists; otherwise each missing component is looked up
// in its folder ignoring ASCII letter case ("Graphics.zip" finds "graphics.zip").
// Returns the path unchanged when no such file exists. The result uses "/".
std::string findPathIgnoringCase(const std::string& path);

// The folder the running program lies in; empty when the system does not say.
std::string programFolder();

// The per-user application data folder: $XDG_DATA_HOME, else ~/.local/share.
// Empty when neither can be found.
std::string appDataFolder();

}  // namespace platform
