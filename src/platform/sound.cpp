// Sound lengths come from the files themselves, the same code whichever backend
// plays the sound: a plain PCM wave file's header, libvorbisfile's reading of
// an Ogg stream's last page, and SDL's WAV reader for any other wave file.
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <climits>
#include <cstring>

#include "platform/sound.h"

namespace platform {

namespace {
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t pos = 0;
};

size_t readMem(void* dest, size_t size, size_t count, void* source) {
    auto* m = static_cast<MemoryReader*>(source);
    size_t want = size * count;
    size_t left = m->bytes->size() - m->pos;
    if (want > left) want = left;
    std::memcpy(dest, m->bytes->data() + m->pos, want);
    m->pos += want;
    return size ? want / size : 0;
}

int seekMem(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<MemoryReader*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(m->pos)
                                                                   : ogg_int64_t(m->bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(m->bytes->size())) return -1;
    m->pos = static_cast<size_t>(target);
    return 0;
}

long tellMem(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

bool measureOgg(const std::vector<uint8_t>& bytes, int64_t& lengthMs) {
    MemoryReader reader{&bytes};
    ov_callbacks callbacks{readMem, seekMem, nullptr, tellMem};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return false;
    double seconds = ov_time_total(&file, -1);
    ov_clear(&file);
    if (seconds < 0) return false;
    lengthMs = static_cast<int64_t>(seconds * 1000.0);
    return true;
}

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The length of a plain PCM file from its header alone: whole sample frames of
// its data chunk. Only for the simple layout (a "fmt " chunk of PCM with sound
// values, then a data chunk wholly inside the file); anything else is left to
// the full decoder, which then decides as it always did.
bool pcmLengthFromHeader(const std::vector<uint8_t>& bytes, int64_t& lengthMs) {
    if (bytes.size() < 12 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) return false;
    bool haveFormat = false;
    uint32_t rate = 0, blockAlign = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint64_t size = le32(chunk + 4);
        if (at + 8 + size > bytes.size()) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (haveFormat || size < 16) return false;
            const uint16_t tag = le16(chunk + 8), channels = le16(chunk + 10), bits = le16(chunk + 22);
            rate = le32(chunk + 12);
            blockAlign = le16(chunk + 20);
            if (tag != 1 || channels < 1 || channels > 8 || rate == 0 ||
                (bits != 8 && bits != 16 && bits != 24 && bits != 32) || blockAlign != channels * bits / 8u)
                return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "fact", 4) == 0) {
            return false;  // a sample count of its own, which the decoder may honour
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return false;
            lengthMs = static_cast<int64_t>(size / blockAlign) * 1000 / rate;
            return true;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

bool measureWav(const std::vector<uint8_t>& bytes, int64_t& lengthMs) {
    if (pcmLengthFromHeader(bytes, lengthMs)) return true;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) return false;
    SDL_FreeWAV(data);
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return false;
    lengthMs = static_cast<int64_t>(length / frameBytes) * 1000 / spec.freq;
    return true;
}
}  // namespace

bool measureSound(const std::vector<uint8_t>& bytes, int64_t& lengthMs, std::string* problem) {
    std::string why;
    bool ok = false;
    if (bytes.empty()) {
        why = "empty, not a sound";
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        ok = measureOgg(bytes, lengthMs);
        why = "damaged Ogg Vorbis data";
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        ok = bytes.size() <= static_cast<size_t>(INT_MAX) && measureWav(bytes, lengthMs);
        why = "damaged WAV data";
    } else {
        why = "neither Ogg Vorbis nor WAV";
    }
    if (!ok && problem) *problem = why;
    return ok;
}

}  // namespace platform
