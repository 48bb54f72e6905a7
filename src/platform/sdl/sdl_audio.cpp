/*
 * Opens the process-wide SDL_mixer device when the first sound needs it, gives each sound a holder
 * tied to that mixer, and hands out channel objects that control a sound only while it is still
 * the one playing. SdlAudio::prepare must run before start: start reads sound.backendData as a
 * Chunk or Music holder and returns a silent channel when there is none. Every holder and channel
 * keeps a shared_ptr to the Mixer, so the device closes only once the last of them is gone. Each
 * start raises a per-channel or music generation count, and a channel object compares its own
 * generation with it before touching the mixer.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::sdl {

namespace {
// An effect, decoded when it first plays, holding the mixer open while it exists.
struct Chunk {
    // Kept so that ~Chunk frees the chunk before its share of the mixer is released, and the
    // device cannot close first.
    std::shared_ptr<Mixer> mixer;
    Mix_Chunk* chunk = nullptr;
    bool failed = false;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);  // halts any channel still playing it
    }
};

// A music track read from the sound's bytes as it plays.
struct Music {
    std::shared_ptr<Mixer> mixer;
    Mix_Music* music = nullptr;
    ~Music() {
        if (music) Mix_FreeMusic(music);  // halts it when it is the one playing
    }
};

// Holds no reference: the mixer dies with its last shared owner, and the next acquire opens the
// device again.
std::weak_ptr<Mixer>& sharedMixer() {
    static std::weak_ptr<Mixer> mixer;
    return mixer;
}
}  // namespace

std::shared_ptr<Mixer> Mixer::acquire() {
    if (auto mixer = sharedMixer().lock()) return mixer;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound device (%s); playing silently\n", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "audio: cannot open the sound device (%s); playing silently\n",
                     Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto mixer = std::make_shared<Mixer>();
    // An argument of -1 reports the current channel count without changing it; each channel's
    // count starts at zero.
    mixer->generations.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), 0);
    sharedMixer() = mixer;
    return mixer;
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlChannel::ownsChannel() const {
    // A negative number converts to a huge size_t and fails the bound check.
    return static_cast<size_t>(number_) < mixer_->generations.size() &&
           mixer_->generations[static_cast<size_t>(number_)] == generation_;
}

void SdlChannel::pause() {
    if (ownsChannel()) Mix_Pause(number_);
}

void SdlChannel::resume() {
    if (ownsChannel()) Mix_Resume(number_);
}

void SdlChannel::stop() {
    if (ownsChannel()) Mix_HaltChannel(number_);
}

void SdlChannel::setVolume(float volume) {
    if (!ownsChannel()) return;
    // Clamped before scaling, so 0.5 becomes lround(0.5 * 128) = 64 and out-of-range values stop
    // at 0 or 128.
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(number_, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

bool SdlChannel::isPlaying() {
    return ownsChannel() && Mix_Playing(number_) && !Mix_Paused(number_);
}

bool SdlAudio::ensureOpen() {
    if (mixer_) return true;
    // A device that could not be opened is not asked for again, so each later sound fails at once.
    if (failed_) return false;
    mixer_ = Mixer::acquire();
    failed_ = !mixer_;
    return mixer_ != nullptr;
}

void SdlAudio::prepare(Sound& sound) {
    if (sound.bytes.empty() || !ensureOpen()) return;
    if (sound.streamed) {
        // The track reads the sound's bytes, which live as long as the sound.
        SDL_RWops* rw = SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
        // The second argument hands rw to the loader, which frees it.
        Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music) {
            std::fprintf(stderr, "audio: cannot decode %s: %s\n", sound.path.c_str(), Mix_GetError());
            return;
        }
        auto holder = std::make_shared<Music>();
        holder->mixer = mixer_;
        holder->music = music;
        sound.backendData = holder;
        return;
    }
    auto holder = std::make_shared<Chunk>();
    holder->mixer = mixer_;
    sound.backendData = holder;
}

int SdlAudio::freeChannel() {
    // A paused channel counts as playing, so cued sounds keep their channels.
    const int count = Mix_AllocateChannels(-1);
    for (int i = 0; i < count; ++i)
        if (!Mix_Playing(i)) return i;
    // Doubles the channel count, with at least 8: with 8 busy channels it grows to 16 and returns
    // 8, the first new one. It returns -1 when the mixer did not grow. The resize keeps the
    // existing counts.
    const int grown = Mix_AllocateChannels(std::max(8, count * 2));
    mixer_->generations.resize(static_cast<size_t>(grown), 0);
    return grown > count ? count : -1;
}

ChannelPtr SdlAudio::start(const Sound& sound, bool paused) {
    if (sound.streamed) return startMusic(sound, paused);
    auto* holder = static_cast<Chunk*>(sound.backendData.get());
    if (!holder || !ensureOpen()) return std::make_shared<SilentChannel>();
    // Decoded once; after a failure the bytes are not decoded again on later plays.
    if (!holder->chunk && !holder->failed) {
        SDL_RWops* rw = SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()));
        holder->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        holder->failed = !holder->chunk;
        if (holder->failed)
            std::fprintf(stderr, "audio: cannot decode %s: %s\n", sound.path.c_str(), Mix_GetError());
    }
    if (!holder->chunk) return std::make_shared<SilentChannel>();
    const int number = freeChannel();
    if (number < 0) return std::make_shared<SilentChannel>();
    // A cued sound starts muted so that nothing is heard before the pause takes hold.
    Mix_Volume(number, paused ? 0 : MIX_MAX_VOLUME);
    if (Mix_PlayChannel(number, holder->chunk, 0) < 0) {
        std::fprintf(stderr, "audio: cannot play %s: %s\n", sound.path.c_str(), Mix_GetError());
        return std::make_shared<SilentChannel>();
    }
    if (paused) {
        Mix_Pause(number);
        // Full volume comes back while the channel is paused, so a later resume is heard.
        Mix_Volume(number, MIX_MAX_VOLUME);
    }
    // Raised only after a successful play, so any older SdlChannel with this number now fails
    // ownsChannel.
    const uint64_t generation = ++mixer_->generations[static_cast<size_t>(number)];
    return std::make_shared<SdlChannel>(mixer_, number, generation);
}

ChannelPtr SdlAudio::startMusic(const Sound& sound, bool paused) {
    auto* holder = static_cast<Music*>(sound.backendData.get());
    if (!holder || !ensureOpen()) return std::make_shared<SilentChannel>();
    // A cued track starts muted so that nothing is heard before the pause takes hold.
    Mix_VolumeMusic(paused ? 0 : MIX_MAX_VOLUME);
    if (Mix_PlayMusic(holder->music, 0) < 0) {
        std::fprintf(stderr, "audio: cannot play %s: %s\n", sound.path.c_str(), Mix_GetError());
        return std::make_shared<SilentChannel>();
    }
    if (paused) {
        Mix_PauseMusic();
        Mix_VolumeMusic(MIX_MAX_VOLUME);
    }
    // The new track replaced the stream, so raising the count takes control away from the previous
    // MusicChannel.
    return std::make_shared<MusicChannel>(mixer_, ++mixer_->musicGeneration);
}

void MusicChannel::pause() {
    if (ownsStream()) Mix_PauseMusic();
}

void MusicChannel::resume() {
    if (ownsStream()) Mix_ResumeMusic();
}

void MusicChannel::stop() {
    if (ownsStream()) Mix_HaltMusic();
}

void MusicChannel::setVolume(float volume) {
    if (!ownsStream()) return;
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// False while paused, as for SdlChannel.
bool MusicChannel::isPlaying() { return ownsStream() && Mix_PlayingMusic() && !Mix_PausedMusic(); }

}  // namespace platform::sdl
