#pragma once
// Which frames fill which slot of a scene's animation tables. The "AnimID" of
// a scene file's animations names these slots.

#include <vector>

namespace animationslots {

enum class Table { Strip, Sequence };  // TScene::anim (strips) or TScene::anim2 (sequences)

struct SlotFill {
    std::vector<int> scenes;  // empty: filled for every scene, once per game
    Table table;
    int slot;
    const char* name;  // strip file under "graphics/anim/", or sequence folder under "graphics/anim2/"
    int cellWidth, cellHeight;  // strips only
    int frames;
};

// Slots filled once per game and kept across scene changes.
const std::vector<SlotFill>& slotsForEveryScene();
// Slots filled for particular scenes, emptied on every scene change.
const std::vector<SlotFill>& slotsPerScene();

// Whether a per-scene fill is made for `scene`.
bool fillsScene(const SlotFill& fill, int scene);
// Whether `slot` of `table` holds frames while `scene` is shown.
bool slotFilledFor(int scene, Table table, int slot);

}  // namespace animationslots
