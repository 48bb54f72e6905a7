// Saving and loading the progress record. They live in the top layer, beside
// Globals::nou, because the record's type sits above the layer of Globals.
#include "core/game_wide.h"
#include "core/globals.h"
#include "core/profile.h"
#include "game/save_on_arrival.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "progress/save_game_file.h"

// The caller prints "saving..." and "game saved" around the save.
bool Globals::saveGame() {
    saveProblem.clear();
    // A save made on arrival may still be on its way to the disk; this one is newer.
    finishBackgroundSave();
    const std::string path = saveFilePath(currentProfile->playerName);
    if (!maySaveTo(path, saveProblem) || !writeSaveFile(path, *gameLogic, &saveProblem)) {
        platform::print("The game could not be saved to " + path + ": " + saveProblem + "; the previous save is kept");
        return false;
    }
    return true;
}

bool Globals::loadGame() {
    loadProblem.clear();
    const std::string path = saveFilePath(currentProfile->playerName);
    std::string problem;
    switch (readSaveFile(path, *gameLogic, problem)) {
    case SaveFileState::Read:
        return true;
    case SaveFileState::Missing:
        return false;
    case SaveFileState::Newer:
        loadProblem = "The saved game cannot be read (" + problem + "). It is left as it is.";
        keepUntouched(path, untouchedSave::newer);
        platform::print(loadProblem);
        return false;
    case SaveFileState::Damaged:
        break;
    }
    const std::string aside = keepSaveAside(path);
    loadProblem = "The saved game cannot be read (" + problem + ").";
    if (!aside.empty()) {
        loadProblem += " It was kept as " + aside + ".";
    } else {
        loadProblem += " It could not be moved aside and is left as it is.";
        keepUntouched(path, untouchedSave::stuck);
    }
    platform::print(loadProblem);
    return false;
}
