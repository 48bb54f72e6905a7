/*
 * Turns a progress record into a save file and back. Writing first moves the resume point out of a
 * hidden-object scene or puzzle (recordToSave), then serializes with writeSaveDocument and passes
 * the text to the platform file writer. Reading parses with readSaveDocument, checks the result
 * with progressRecordProblem, and copies it into the caller's record only when both succeed.
 * keepSaveAside renames a file that failed those steps so that a new save does not replace it.
 */
#include "progress/save_game_file.h"

#include "platform/files.h"
#include "progress/save_file.h"

TGameLogic recordToSave(const TGameLogic& record) {
    TGameLogic saved = record;
    constexpr int timeCrystalScene = 36;
    // Only scene types 1 and 2 are redirected, and a negative previousScene leaves the record
    // unchanged.
    if ((saved.currentSceneType == 1 || saved.currentSceneType == 2) && saved.previousScene >= 0) {
        // Returning to scene 36 resumes it as type 3; any other previous scene resumes as type 0.
        saved.currentSceneType = saved.previousScene == timeCrystalScene ? 3 : 0;
        saved.currentSceneID = saved.previousScene;
    }
    return saved;
}

bool writeSaveFile(const std::string& path, const TGameLogic& record, std::string* why) {
    return platform::writeWholeFile(path, writeSaveDocument(recordToSave(record)), why);
}

SaveFileState readSaveFile(const std::string& path, TGameLogic& record, std::string& problem) {
    // A path with nothing on disk is Missing, and `problem` is left as it was.
    if (platform::fileType(path) == platform::FileType::None) return SaveFileState::Missing;
    std::string text;
    if (!platform::readWholeFile(path, text)) {
        problem = "the file cannot be read";
        return SaveFileState::Damaged;
    }
    try {
        TGameLogic read = readSaveDocument(text);
        problem = progressRecordProblem(read);
        if (!problem.empty()) return SaveFileState::Damaged;
        // The caller's record is replaced only after both the parse and the check have succeeded.
        record = std::move(read);
        return SaveFileState::Read;
    } catch (const SaveFileFromNewerGame& error) {
        problem = error.what();
        return SaveFileState::Newer;
    } catch (const SaveFileError& error) {
        problem = error.what();
        return SaveFileState::Damaged;
    }
}

std::string keepSaveAside(const std::string& path) {
    // No last number: a kept file is never the one a new save replaces.
    for (long n = 1; n < 1000000; ++n) {
        // The first try is "<path>.damaged", then ".damaged2", ".damaged3" and so on.
        const std::string aside = path + ".damaged" + (n == 1 ? "" : std::to_string(n));
        // When the rename fails but the candidate name exists, that name is taken, so the loop
        // tries the next one.
        if (platform::renameFile(path, aside)) return aside;
        // Any other failure (a folder that is not writable) ends the search.
        if (platform::fileType(aside) == platform::FileType::None) return "";
    }
    // Reached only when every name up to ".damaged999999" is already taken.
    return "";
}
