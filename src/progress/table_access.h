#pragma once
// Rows of the progress tables by index. A table read from a save file may be
// shorter than the game expects; a missing row is reported as nullptr instead
// of being read out of bounds.

#include <vector>

template <class Row>
Row* rowAt(std::vector<Row>& table, int count, int index) {
    if (index < 0 || index >= count || index >= static_cast<int>(table.size())) return nullptr;
    return &table[index];
}

template <class Row>
const Row* rowAt(const std::vector<Row>& table, int count, int index) {
    if (index < 0 || index >= count || index >= static_cast<int>(table.size())) return nullptr;
    return &table[index];
}
