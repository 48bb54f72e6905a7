#include "game/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/platform.h"

bool enterDataFolder(const std::string& fromCommandLine) {
    std::string folder = fromCommandLine;
    std::string source = "--data";
    if (folder.empty()) {
        const char* fromEnvironment = std::getenv("HOLLOWMERE_DATA");
        if (!fromEnvironment || !*fromEnvironment) return true;
        folder = fromEnvironment;
        source = "$HOLLOWMERE_DATA";
    }
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (!error) return true;
    platform::print("Hollowmere cannot start: the data folder " + folder + " (from " + source +
                    ") cannot be entered: " + error.message());
    return false;
}

bool checkDataFolder() {
    // The archive is found whatever the letter case of its name, as the game opens it.
    if (platform::fileType(platform::findPathIgnoringCase("graphics.zip")) == platform::FileType::File) return true;
    platform::print("Hollowmere cannot start: the picture archive graphics.zip is not in the folder " +
                    std::filesystem::current_path().string() +
                    " (give the data folder with --data DIR, or start the game from it as scripts/play.sh does)");
    return false;
}
