#pragma once
// Where a player would press to find a listed hidden object.

#include <cstddef>

class TScene;

// A point of object `index` that is fully opaque, not covered by any object drawn
// after it, and above the interface bar, in screen coordinates. False when the
// object shows no such point.
bool findClickPoint(const TScene& scene, size_t index, int& x, int& y);
