// A wave file's length is read from its header where the layout is plain, and
// must be exactly what the full decoder gives: a headless channel plays as
// long as a real one, and replays depend on it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace {

struct Wave {
    uint16_t tag = 1, channels = 1, bits = 16;
    uint32_t rate = 22050, dataBytes = 0;
    bool listChunkFirst = false;
    bool factChunk = false;
    uint32_t declaredData = 0;  // 0: the real size
};

std::vector<uint8_t> makeWave(const Wave& w) {
    std::vector<uint8_t> out;
    auto put = [&](const char* text) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(text[i])); };
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(uint8_t(v >> (8 * i))); };
    put("RIFF");
    put32(0);  // filled in below
    put("WAVE");
    if (w.listChunkFirst) {
        put("LIST");
        put32(5);
        for (const char c : {'I', 'N', 'F', 'O', 'x', '\0'}) out.push_back(static_cast<uint8_t>(c));  // odd size, padded
    }
    put("fmt ");
    put32(16);
    put16(w.tag);
    put16(w.channels);
    put32(w.rate);
    put32(w.rate * w.channels * w.bits / 8);
    put16(static_cast<uint16_t>(w.channels * w.bits / 8));
    put16(w.bits);
    if (w.factChunk) {
        put("fact");
        put32(4);
        put32(10);
    }
    put("data");
    put32(w.declaredData ? w.declaredData : w.dataBytes);
    for (uint32_t i = 0; i < w.dataBytes; ++i) out.push_back(uint8_t(i * 7));
    const uint32_t riff = static_cast<uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = uint8_t(riff >> (8 * i));
    return out;
}

// What SDL's own reader makes of the bytes: -1 when it refuses them.
int64_t decodedLengthMs(const std::vector<uint8_t>& bytes) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &data, &length))
        return -1;
    SDL_FreeWAV(data);
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    return static_cast<int64_t>(length / frameBytes) * 1000 / spec.freq;
}

TEST(SoundLength, HeaderLengthIsTheDecodedLength) {
    Wave mono16;
    mono16.dataBytes = 22050 * 2 * 3 / 2;  // 1.5 s
    Wave stereo8;
    stereo8.channels = 2, stereo8.bits = 8, stereo8.rate = 11025, stereo8.dataBytes = 11025 * 2 + 7;
    Wave stereo16Odd;
    stereo16Odd.channels = 2, stereo16Odd.rate = 44100, stereo16Odd.dataBytes = 44100 * 4 / 3 + 3;
    Wave mono24;
    mono24.bits = 24, mono24.rate = 48000, mono24.dataBytes = 48000 * 3 / 10;
    Wave withList = mono16;
    withList.listChunkFirst = true;
    Wave withFact = mono16;
    withFact.factChunk = true;
    Wave cutShort = mono16;  // the data chunk claims more than the file holds
    cutShort.declaredData = mono16.dataBytes * 2;
    Wave tooShortToPlay;
    tooShortToPlay.dataBytes = 3;

    for (const Wave& w : {mono16, stereo8, stereo16Odd, mono24, withList, withFact, cutShort, tooShortToPlay}) {
        const std::vector<uint8_t> bytes = makeWave(w);
        SCOPED_TRACE(std::to_string(w.channels) + " channels, " + std::to_string(w.bits) + " bits, " +
                     std::to_string(w.dataBytes) + " bytes");
        const int64_t decoded = decodedLengthMs(bytes);
        int64_t measured = -1;
        const bool ok = platform::measureSound(bytes, measured);
        EXPECT_EQ(ok, decoded >= 0);
        if (ok) {
            EXPECT_EQ(measured, decoded);
        }
    }
}

}  // namespace
