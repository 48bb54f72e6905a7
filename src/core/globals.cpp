/*
 * Keeps the single Globals instance in globalsInstance, starts fades, and remembers the one save
 * path the game must leave as it is.
 */
#include "core/globals.h"

#include <stdexcept>

#include "core/game_wide.h"

namespace {
bool creatingInstance = false;
}

Globals::Globals() {
    // Constructing directly while an instance already exists throws; GetInstance sets
    // creatingInstance around its own construction.
    if (globalsInstance && !creatingInstance)
        throw std::runtime_error("Cannot create multiple instances of Singleton Type");
}

std::shared_ptr<Globals> Globals::GetInstance() {
    if (!globalsInstance) {
        creatingInstance = true;
        globalsInstance = std::make_shared<Globals>();
        creatingInstance = false;
    }
    return globalsInstance;
}

void Globals::resetTheFadeEffect() {
    fadeAlpha = 0.0f;
    fadeState = 1;
}

bool Globals::maySaveTo(const std::string& path, std::string& why) const {
    // Only the exact path that was kept is refused; when no path is kept, saving to any path is
    // allowed.
    if (untouchedPath_.empty() || path != untouchedPath_) return true;
    why = untouchedWhy_;
    return false;
}

void Globals::keepUntouched(const std::string& path, const std::string& why) {
    // Only one path is kept at a time, so a new call replaces the old one.
    untouchedPath_ = path;
    untouchedWhy_ = why;
}
