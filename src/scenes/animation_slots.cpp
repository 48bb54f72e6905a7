/*
 * Two fixed tables say which slot of the strip table or the sequence table each animation fills.
 * One lists fills made for every scene, the other fills tied to listed scenes. slotFilledFor
 * searches both tables to answer whether a slot holds frames while a given scene is shown.
 */
#include "scenes/animation_slots.h"

namespace animationslots {

// These entries have empty scene lists; only their table and slot are compared.
const std::vector<SlotFill>& slotsForEveryScene() {
    static const std::vector<SlotFill> fills = {
        {{}, Table::Strip, 1, "star.png", 55, 55, 9},       // sparkle markers
        {{}, Table::Strip, 6, "star3.png", 160, 160, 30},   // quest-object glints
        {{}, Table::Sequence, 1, "hospot", 0, 0, 30},       // hidden-object scene markers
    };
    return fills;
}

const std::vector<SlotFill>& slotsPerScene() {
    static const std::vector<SlotFill> fills = {
        {{0, 18}, Table::Strip, 0, "fireflies_gate.png", 196, 196, 60},
        {{2}, Table::Strip, 2, "belt_1.png", 65, 96, 58},
        {{2}, Table::Strip, 3, "belt_2.png", 76, 152, 60},
        {{4}, Table::Strip, 4, "lamp1.png", 118, 119, 10},
        {{4}, Table::Strip, 5, "spider.png", 67, 333, 44},
        {{4}, Table::Sequence, 0, "curtain", 0, 0, 75},
        {{9}, Table::Sequence, 2, "tarpaulin", 0, 0, 30},
        {{9, 11, 35, 43}, Table::Strip, 8, "dust.png", 128, 128, 32},
        {{10}, Table::Sequence, 4, "fireplaceLR", 0, 0, 30},
        {{10}, Table::Sequence, 5, "candles", 0, 0, 18},
        {{17}, Table::Sequence, 7, "far", 0, 0, 28},
        {{57, 58, 70}, Table::Strip, 7, "torch.png", 32, 57, 35},
        {{84}, Table::Sequence, 11, "cub", 0, 0, 59},
    };
    return fills;
}

// A linear search. An empty scene list matches no scene, so fillsScene is false for every entry of
// the every-scene table.
bool fillsScene(const SlotFill& fill, int scene) {
    for (int s : fill.scenes)
        if (s == scene) return true;
    return false;
}

// Every-scene fills match whatever the scene is. Per-scene fills also need the scene to be listed:
// (10, Sequence, 4) is true, while (11, Sequence, 4) is false.
bool slotFilledFor(int scene, Table table, int slot) {
    for (const SlotFill& fill : slotsForEveryScene())
        if (fill.table == table && fill.slot == slot) return true;
    for (const SlotFill& fill : slotsPerScene())
        if (fill.table == table && fill.slot == slot && fillsScene(fill, scene)) return true;
    return false;
}

}  // namespace animationslots
