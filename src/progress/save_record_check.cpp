// Whether a record read from a save file can be played. The game indexes its
// tables by the numbers the record holds, so a table of another size or a scene
// number outside its table would read past the end; such a file is refused
// instead of being played.

#include <string>

#include "progress/save_file.h"

namespace {

// A table must have exactly as many rows as in a fresh game, and its stored count must match that
// size. The size is checked first: if 80 rows are expected and 79 are read, the result is
// "logicScene has 79 rows instead of 80".
template <class Row>
std::string tableProblem(const char* name, const std::vector<Row>& table, int count, size_t expected) {
    if (table.size() != expected)
        return std::string(name) + " has " + std::to_string(table.size()) + " rows instead of " +
               std::to_string(expected);
    if (count != static_cast<int>(table.size()))
        return std::string(name) + " is counted as " + std::to_string(count) + " but has " +
               std::to_string(table.size()) + " rows";
    return "";
}

// Both bounds are inclusive; an empty string means the value is in range.
std::string rangeProblem(const char* name, int value, int low, int high) {
    if (value >= low && value <= high) return "";
    return std::string(name) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
           std::to_string(high);
}

}  // namespace

std::string progressRecordProblem(const TGameLogic& r) {
    // A fresh game supplies the expected table sizes, so the limits follow createNewGame rather
    // than fixed numbers.
    TGameLogic fresh;
    fresh.createNewGame();

    // Every check runs, but only the first non-empty message, in this array order, is returned.
    const std::string problems[] = {
        tableProblem("logicScene", r.logicScene, r.numberOfLogicScenes, fresh.logicScene.size()),
        tableProblem("logicMinigame", r.logicMinigame, r.numberOfLogicMinigames, fresh.logicMinigame.size()),
        tableProblem("logicObject", r.logicObject, r.numberOfLogicObjects, fresh.logicObject.size()),
        tableProblem("InvetoryObject", r.InvetoryObject, r.numberOfInventoryObjects, fresh.InvetoryObject.size()),
        tableProblem("logicFlag", r.logicFlag, r.numberOfLogicFlags, fresh.logicFlag.size()),
        tableProblem("logicJournal", r.logicJournal, r.numberOfLogicPages, fresh.logicJournal.size()),
        tableProblem("logicObjective", r.logicObjective, r.numberOfObjectives, fresh.logicObjective.size()),
        tableProblem("logicHotspot", r.logicHotspot, r.numberOfLogicHotspots, fresh.logicHotspot.size()),
        tableProblem("logicHint", r.logicHint, r.numberOfLogicHints, fresh.logicHint.size()),
        tableProblem("journalMazeItem", r.journalMazeItem, static_cast<int>(r.journalMazeItem.size()),
                     fresh.journalMazeItem.size()),
        rangeProblem("currentSceneType", r.currentSceneType, 0, 3),
        rangeProblem("previousScene", r.previousScene, -1, static_cast<int>(fresh.logicScene.size()) - 1),
        rangeProblem("dificulty", r.dificulty, 0, 1),
        rangeProblem("mapLocation", r.mapLocation, 0, 1),
    };
    for (const std::string& problem : problems)
        if (!problem.empty()) return problem;

    // Scene type 1 indexes the minigame table and every other type indexes the scene table. With
    // 20 minigames, IDs 0..19 pass. By this point each table has its fresh-game size.
    const int places = r.currentSceneType == 1 ? static_cast<int>(r.logicMinigame.size())
                                               : static_cast<int>(r.logicScene.size());
    // An empty table gives the range 0..-1, so any ID is refused.
    if (std::string p = rangeProblem("currentSceneID", r.currentSceneID, 0, places - 1); !p.empty()) return p;
    for (const TLogicObjective& objective : r.logicObjective) {
        const int lines = static_cast<int>(objective.descriptionLine.size());
        // numberOfLines may equal the number of description lines but never exceed it; 0 is
        // allowed.
        if (std::string p = rangeProblem("an objective's numberOfLines", objective.numberOfLines, 0, lines);
            !p.empty())
            return p;
    }
    return "";
}
