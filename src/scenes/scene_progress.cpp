#include "scenes/scene_progress.h"

#include <vector>

#include "core/game_wide.h"
#include "progress/game_logic.h"

namespace sceneprogress {

namespace {

template <typename T>
const T* row(const std::vector<T>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<size_t>(index)];
}

}  // namespace

int logicFlag(int flag) {
    if (!gameLogic) return 0;
    const int* value = row(gameLogic->logicFlag, flag);
    return value ? *value : 0;
}

bool questObjectAlive(int objectId) {
    if (!gameLogic) return false;
    const TLogicObjects* object = row(gameLogic->logicObject, objectId);
    return object && object->isAlive == 1;
}

bool logicHotspotActive(int logicId) {
    if (!gameLogic) return false;
    const TLogicHotspot* hotspot = row(gameLogic->logicHotspot, logicId);
    return hotspot && hotspot->isActive == 1;
}

bool sceneOpen(int sceneId) {
    // Checked here first: markers ask every frame, and the record's own answer
    // for a scene it does not know prints a line each time.
    if (!gameLogic || !row(gameLogic->logicScene, sceneId)) return false;
    return gameLogic->isSceneOpen(sceneId) == 1;
}

bool normalDifficulty() { return gameLogic && gameLogic->dificulty == 0; }

}  // namespace sceneprogress
