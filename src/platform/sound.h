#pragma once
// A sound loaded whole: its encoded bytes and its decoded length. The length is
// measured by the same decoders in both backends, so a headless channel plays
// exactly as long as a real one.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Sound {
    std::string path;
    std::vector<uint8_t> bytes;  // the file as read
    int64_t lengthMs = 0;        // decoded playing time
    bool streamed = false;       // music: decoded while it plays, not whole beforehand
    std::shared_ptr<void> backendData;
};

// A music track: loaded as loadSound() loads an effect (platform.h), but decoded
// as it plays instead of whole. nullptr when missing or undecodable.
std::shared_ptr<Sound> loadMusic(const std::string& path);

// Measures a WAV or Ogg Vorbis file; false when it is neither or damaged, and
// then `problem` (when given) says which.
bool measureSound(const std::vector<uint8_t>& bytes, int64_t& lengthMs, std::string* problem = nullptr);

}  // namespace platform
