/*
 * Picks the folder holding the data pack, makes it the working folder, and then checks that the
 * picture archive is there. enterDataFolder tries, in order, the --data folder, then
 * $HOLLOWMERE_DATA, then the current folder if it holds graphics.zip, then the folder installed
 * beside the program. checkDataFolder runs afterwards against whatever folder ended up current. A
 * folder that cannot be entered is reported through cannotStart.
 */
#include "game/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "game/start_failure.h"
#include "game/start_up_checks.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

bool holdsArchive(const std::string& folder) {
    const std::string archive = platform::findPathIgnoringCase(folder + "/graphics.zip");
    return platform::fileType(archive) == platform::FileType::File;
}

bool enter(const std::string& folder, const std::string& source) {
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (!error) return true;
    cannotStart("the data folder " + folder + " (from " + source + ") cannot be entered: " + error.message());
    return false;
}

}  // namespace

std::string installedDataFolder() {
    const std::string program = platform::programFolder();
    if (program.empty()) return "";
    // For example, a program folder of /usr/bin gives /usr/share/hollowmere once ".." is folded
    // away.
    return (std::filesystem::path(program) / ".." / "share" / "hollowmere").lexically_normal().string();
}

bool enterDataFolder(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return enter(fromCommandLine, "--data");
    const char* fromEnvironment = std::getenv("HOLLOWMERE_DATA");
    // An empty variable counts as unset and falls through to the next choice.
    if (fromEnvironment && *fromEnvironment) return enter(fromEnvironment, "$HOLLOWMERE_DATA");
    if (holdsArchive(".")) return true;
    // Started from a desktop entry or any folder: the pack installed beside the program.
    const std::string installed = installedDataFolder();
    if (!installed.empty() && holdsArchive(installed)) return enter(installed, "the installed game");
    // Finding no pack is not a failure here: checkDataFolder reports the missing archive and names
    // the folder it looked in.
    return true;
}

bool checkDataFolder() {
    // The archive is found whatever the letter case of its name, as the game opens it.
    const std::string archive = platform::findPathIgnoringCase("graphics.zip");
    if (platform::fileType(archive) == platform::FileType::File) return checkArchiveReadable(archive);
    cannotStart("the picture archive graphics.zip is not in the folder " + std::filesystem::current_path().string() +
                " (give the data folder with --data DIR or $HOLLOWMERE_DATA, start the game from it as "
                "scripts/play.sh does, or install the game)");
    return false;
}
