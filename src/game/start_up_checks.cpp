#include "game/start_up_checks.h"

#include <filesystem>

#include "assets/archive_check.h"
#include "platform/platform.h"

bool checkArchiveReadable(const std::string& archivePath) {
    const std::string problem = assets::archiveDirectoryProblem(archivePath);
    if (problem.empty()) return true;
    platform::print("Hollowmere cannot start: the picture archive " + archivePath + " in the folder " +
                    std::filesystem::current_path().string() + " is damaged: " + problem);
    return false;
}
