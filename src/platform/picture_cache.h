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

// The held sheet of this file, or nullptr.
std::shared_ptr<Sheet> find(const std::string& url, bool masked, uint64_t backend);
// Notes a sheet just made, for the loads that follow while it is held.
void note(const std::string& url, bool masked, uint64_t backend, const std::shared_ptr<Sheet>& sheet);
// Calls `visit` with every sheet still held.
void forEachHeld(const std::function<void(const std::shared_ptr<Sheet>&)>& visit);

}  // namespace platform::picturecache
