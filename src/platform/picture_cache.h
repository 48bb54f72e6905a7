#pragma once
// The sheets the game holds, by URL and masking: a picture loaded while
// another load of the same file is held shares its pixels and textures instead
// of decoding them again. Nothing is kept for its own sake: a sheet goes with
// the last picture that holds it, so the game's own ownership decides (its
// shared pictures live for a game, a scene's go when it is left). A file
// changed on disk, another working folder or another backend makes a new sheet.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/image.h"

namespace platform::picturecache {

// Each sheet remembers the last view (scene or minigame entered, counted by
// the caller) whose loads asked for it.

// The held sheet of this file, or nullptr; a sheet found now belongs to `view` too.
std::shared_ptr<Sheet> find(const std::string& url, bool masked, uint64_t backend, uint64_t view);
// Notes a sheet just made, for the loads that follow while it is held.
void note(const std::string& url, bool masked, uint64_t backend, uint64_t view, const std::shared_ptr<Sheet>& sheet);
// True when a sheet of this file (masked or not) is held since before view
// `view` and keeps its colours or textures (was not put away).
bool heldSince(const std::string& url, uint64_t view);
// Calls `visit` with every sheet still held and the last view that asked for
// it (which `visit` may renew), until `visit` returns false.
void forEachHeld(const std::function<bool(Sheet&, uint64_t& view)>& visit);

}  // namespace platform::picturecache
