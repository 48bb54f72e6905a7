/*
 * Turns a non-empty problem from the archive check into one start-up failure naming the archive,
 * the working folder and the problem; an empty problem means the archive is readable.
 */
#include "game/start_up_checks.h"

#include <filesystem>

#include "assets/archive_check.h"
#include "game/start_failure.h"

bool checkArchiveReadable(const std::string& archivePath) {
    const std::string problem = assets::archiveDirectoryProblem(archivePath);
    if (problem.empty()) return true;
    cannotStart("the picture archive " + archivePath + " in the folder " + std::filesystem::current_path().string() +
                " is damaged: " + problem);
    return false;
}
