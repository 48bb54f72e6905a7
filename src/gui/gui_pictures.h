#pragma once
// Where the interface finds its pictures, and how they are loaded.

#include <string>

#include "platform/image.h"

// Cursors, HUD, crystals, labels, map pictures and smoke: black is see-through.
inline constexpr int defaultImageFlags = platform::MASKEDIMAGE | platform::FILTEREDIMAGE;
// Slots, arrows, boxes, inventory, journal and in-game menu pictures: as painted.
inline constexpr int plainImageFlags = 0;

// "cursor.png" -> "zip::graphics.zip//graphics/gui/cursor.png"
inline std::string guiPicture(const std::string& name) { return "zip::graphics.zip//graphics/gui/" + name; }
