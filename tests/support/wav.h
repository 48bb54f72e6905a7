#pragma once
// A silent 16-bit mono WAV file of a given length, for tests that need a sound
// that plays for a known time.

#include <cstdint>
#include <string>

inline std::string silentWav(int milliseconds, int rate = 8000) {
    const uint32_t samples = static_cast<uint32_t>(rate) * milliseconds / 1000;
    const uint32_t dataBytes = samples * 2;
    std::string out;
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
    out += "RIFF";
    put32(36 + dataBytes);
    out += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(dataBytes);
    out.append(dataBytes, '\0');
    return out;
}
