// The small questions and markings the rest of the game asks of the progress record.

#include "progress/game_logic.h"

#include <string>

#include "platform/platform.h"
#include "progress/table_access.h"

void TLogicObjective::createObjective(int n) {
    numberOfLines = n;
    descriptionLine.assign(n > 0 ? n : 0, std::string());
}

// Scene and minigame numbers come from the scene description files; a number
// outside the table is a closed door.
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
    if (THintSystem* row = rowAt(logicHint, numberOfLogicHints, step)) row->status = 1;
}
