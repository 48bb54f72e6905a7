#pragma once
// Sound through SDL2_mixer. The device opens at the first sound; without a sound
// card the game goes on silently. SDL2_mixer is one device for the whole
// process, so its state is shared by every backend, sound and channel that uses
// it, and the device closes when the last of them is gone.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/sound.h"

namespace platform::sdl {

struct Mixer {
    // Counts the sounds started on each mixer channel, so that a channel object
    // whose sound has ended never controls the next sound on the same channel.
    std::vector<uint64_t> generations;
    // The same for the one music stream.
    uint64_t musicGeneration = 0;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // The open mixer, opening the device when nothing holds it; nullptr when it
    // cannot be opened.
    static std::shared_ptr<Mixer> acquire();
};

// A sound started on a mixer channel.
class SdlChannel : public Channel {
public:
    SdlChannel(std::shared_ptr<Mixer> mixer, int number, uint64_t generation)
        : mixer_(std::move(mixer)), number_(number), generation_(generation) {}

    void pause() override;
    void resume() override;
    void stop() override;
    void setVolume(float volume) override;
    bool isPlaying() override;

    int number() const { return number_; }
    // Still the sound on its mixer channel (not ended and replaced by another).
    bool ownsChannel() const;

private:
    std::shared_ptr<Mixer> mixer_;
    int number_;
    uint64_t generation_;
};

// The music stream: one at a time; a track started later takes it over.
class MusicChannel : public Channel {
public:
    MusicChannel(std::shared_ptr<Mixer> mixer, uint64_t generation)
        : mixer_(std::move(mixer)), generation_(generation) {}
    void pause() override;
    void resume() override;
    void stop() override;
    void setVolume(float volume) override;
    bool isPlaying() override;
    bool ownsStream() const { return mixer_->musicGeneration == generation_; }

private:
    std::shared_ptr<Mixer> mixer_;
    uint64_t generation_;
};

// What a sound gets when there is no device or it could not be decoded.
class SilentChannel : public Channel {
public:
    void pause() override {}
    void resume() override {}
    void stop() override {}
    void setVolume(float) override {}
    bool isPlaying() override { return false; }
};

// Effects are decoded whole the first time they play (a file loaded again
// while its sound is held is the same sound, so this happens once); music is
// decoded by the mixer as it plays.
class SdlAudio {
public:
    void prepare(Sound& sound);
    ChannelPtr start(const Sound& sound, bool paused);

private:
    ChannelPtr startMusic(const Sound& sound, bool paused);
    bool ensureOpen();
    int freeChannel();

    std::shared_ptr<Mixer> mixer_;
    bool failed_ = false;  // the device could not be opened; not tried again
};

}  // namespace platform::sdl
