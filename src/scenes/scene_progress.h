#pragma once
// What the scene reads from the progress record. Scene files name rows of the
// progress tables by number; a number outside a table (or no record at all)
// reads as "not set" instead of reading past the table.

namespace sceneprogress {

int logicFlag(int flag);                 // 0 outside the table
bool questObjectAlive(int objectId);     // logicObject[objectId].isAlive == 1
bool logicHotspotActive(int logicId);    // logicHotspot[logicId].isActive == 1
bool sceneOpen(int sceneId);             // isSceneOpen(sceneId) == 1
bool normalDifficulty();                 // dificulty == 0

}  // namespace sceneprogress
