// The small questions and markings the rest of the game asks of the progress record.

#include "progress/game_logic.h"

#include <string>

#include "platform/platform.h"

namespace {

// Scene and minigame numbers come from the scene description files; a number
// outside the table is treated as a closed door rather than read out of bounds.
template <class Row>
const Row* rowAt(const std::vector<Row>& table, int count, int index) {
    if (index < 0 || index >= count || index >= static_cast<int>(table.size())) return nullptr;
    return &table[index];
}

}  // namespace

void TLogicObjective::createObjective(int n) {
    numberOfLines = n;
    descriptionLine.assign(n > 0 ? n : 0, std::string());
}

int TGameLogic::isSceneOpen(int id) const {
    const TLogicScene* scene = rowAt(logicScene, numberOfLogicScenes, id);
    if (!scene) {
        platform::print("Scene " + std::to_string(id) + " does not exist");
        return 0;
    }
    return scene->sceneOpen;
}

int TGameLogic::isMinigameOpen(int id) const {
    const TLogicScene* minigame = rowAt(logicMinigame, numberOfLogicMinigames, id);
    if (!minigame) {
        platform::print("Minigame " + std::to_string(id) + " does not exist");
        return 0;
    }
    platform::print("Minigame " + std::to_string(id) + " is open: " +
                    std::to_string(minigame->sceneOpen));
    return minigame->sceneOpen;
}

void TGameLogic::finishMinigame(int) {}

void TGameLogic::continueGame() {}

void TGameLogic::markHintDone(int step) {
    if (step < 0 || step >= numberOfLogicHints || step >= static_cast<int>(logicHint.size())) return;
    logicHint[step].status = 1;
}
