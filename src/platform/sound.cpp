// Sound lengths come from the decoders themselves: SDL's WAV reader and
// libvorbisfile, the same code whichever backend plays the sound.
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

bool measureWav(const std::vector<uint8_t>& bytes, int64_t& lengthMs) {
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
