// Channels of the SDL backend, played through SDL2_mixer on the dummy sound driver.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sound.h"
#include "sdl_test_support.h"

namespace {

// A mono 16-bit wave file of a square tone, long enough never to end during a test.
void writeWave(const std::string& path, int seconds) {
    // Thirty seconds give 661500 samples, or 1323000 data bytes at two bytes per sample.
    const uint32_t rate = 22050, samples = rate * static_cast<uint32_t>(seconds);
    std::vector<uint8_t> out;
    // Little-endian: the low byte is written first, as RIFF requires.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { out.push_back(v & 0xFF); out.push_back(v >> 8); };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    // The RIFF size counts everything after its own field: 4 for "WAVE", 24 for the fmt chunk with
    // its header, and 8 for the data header, hence 36 plus the sample bytes.
    tag("RIFF"); put32(36 + samples * 2); tag("WAVE");
    // PCM format 1, one channel, the rate, a byte rate of rate*2, a block align of 2, and 16 bits
    // per sample.
    tag("fmt "); put32(16); put16(1); put16(1); put32(rate); put32(rate * 2); put16(2); put16(16);
    tag("data"); put32(samples * 2);
    // The sign flips every 50 samples, a period of 100 samples, or 220.5 Hz at 22050.
    for (uint32_t i = 0; i < samples; ++i) put16((i / 50) % 2 ? 0x2000 : 0xE000);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                                 static_cast<std::streamsize>(out.size()));
}

// Gives -1 when the channel is null or not an SDL channel, so such channels can be told apart in
// the checks.
int mixerChannel(const platform::ChannelPtr& channel) {
    auto* sdlChannel = dynamic_cast<platform::sdl::SdlChannel*>(channel.get());
    return sdlChannel ? sdlChannel->number() : -1;
}

class SdlSound : public testing::Test {
protected:
    // Displayless drivers are chosen before the backend is built; the wave file is written before
    // it is loaded.
    void SetUp() override {
        sdltest::useDisplaylessDrivers();
        platform::installBackend(std::make_shared<platform::SdlBackend>());
        writeWave(folder.file("tone.wav"), 30);
        tone = platform::loadSound(folder.file("tone.wav"));
        ASSERT_TRUE(tone);
        ASSERT_TRUE(tone->backendData) << "the sound device did not open";
    }
    // Later tests get the headless backend back, so none of them runs on SDL unless it installs
    // SDL itself.
    void TearDown() override { platform::installBackend(std::make_shared<platform::HeadlessBackend>()); }

    sdltest::TempFolder folder;
    platform::SoundPtr tone;
};

// A cued channel waits paused until resume; once stopped, resume no longer restarts it.
TEST_F(SdlSound, ChannelFollowsPauseResumeAndStop) {
    auto channel = platform::cueSound(tone);
    ASSERT_TRUE(channel);
    EXPECT_FALSE(channel->isPlaying());
    channel->resume();
    EXPECT_TRUE(channel->isPlaying());
    // A cued sound starts muted until paused; it must be back at full volume.
    EXPECT_EQ(Mix_Volume(mixerChannel(channel), -1), MIX_MAX_VOLUME);
    channel->pause();
    EXPECT_FALSE(channel->isPlaying());
    channel->resume();
    EXPECT_TRUE(channel->isPlaying());
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
    channel->resume();
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SdlSound, AnOldChannelDoesNotControlTheNextSoundOnItsMixerChannel) {
    auto first = platform::playSound(tone);
    first->stop();
    auto second = platform::playSound(tone);
    // Without sharing a mixer channel number, the checks below would prove nothing about stale
    // handles.
    ASSERT_EQ(mixerChannel(second), mixerChannel(first));

    EXPECT_FALSE(first->isPlaying());
    first->pause();
    first->setVolume(0.0f);
    first->stop();
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(Mix_Volume(mixerChannel(second), -1), MIX_MAX_VOLUME);
}

// A volume set on a stopped sound must not carry over to the next sound given the same mixer
// channel.
TEST_F(SdlSound, ANewSoundStartsAtFullVolume) {
    auto loud = platform::playSound(tone);
    loud->setVolume(0.1f);
    loud->stop();
    auto next = platform::playSound(tone);
    ASSERT_EQ(mixerChannel(next), mixerChannel(loud));
    EXPECT_EQ(Mix_Volume(mixerChannel(next), -1), MIX_MAX_VOLUME);
}

TEST_F(SdlSound, MoreSoundsThanMixerChannelsAllPlay) {
    // Passing -1 queries the current channel count without changing it.
    const int initial = Mix_AllocateChannels(-1);
    std::vector<platform::ChannelPtr> channels;
    std::set<int> numbers;
    // Twice the allocated channels plus three, alternating played and cued, forces the backend to
    // add mixer channels; each sound must still get its own distinct number.
    for (int i = 0; i < initial * 2 + 3; ++i) {
        channels.push_back(i % 2 ? platform::cueSound(tone) : platform::playSound(tone));
        numbers.insert(mixerChannel(channels.back()));
    }
    EXPECT_EQ(numbers.size(), channels.size());
    EXPECT_EQ(numbers.count(-1), 0u);
    for (size_t i = 0; i < channels.size(); ++i) {
        // Odd indices were cued, so they need resume before they can play.
        if (i % 2) channels[i]->resume();
        EXPECT_TRUE(channels[i]->isPlaying()) << "sound " << i;
    }
}

TEST_F(SdlSound, VolumeMapsOntoTheMixerScale) {
    struct Case {
        float volume;
        int mixer;
    };
    // Volume scales onto 0..MIX_MAX_VOLUME (128) and is clamped: 0.5 gives 64, 0.3 gives 38.4, so
    // 38, and values above 1 or below 0 pin to the ends.
    const Case cases[] = {{0.0f, 0}, {0.5f, 64}, {0.3f, 38}, {1.0f, MIX_MAX_VOLUME}, {2.0f, MIX_MAX_VOLUME},
                          {-1.0f, 0}};
    auto channel = platform::playSound(tone);
    for (const auto& c : cases) {
        channel->setVolume(c.volume);
        EXPECT_EQ(Mix_Volume(mixerChannel(channel), -1), c.mixer) << c.volume;
    }
}

// Music is streamed by the mixer: one track at a time, with the same channel
// answers as an effect; a track started later takes the stream over.
TEST_F(SdlSound, MusicChannelFollowsPauseResumeVolumeAndHandOver) {
    platform::SoundPtr track = platform::loadMusic(folder.file("tone.wav"));
    ASSERT_TRUE(track && track->backendData);
    EXPECT_EQ(track->lengthMs, tone->lengthMs);
    auto first = platform::cueSound(track);
    EXPECT_FALSE(first->isPlaying());
    first->resume();
    EXPECT_TRUE(first->isPlaying());
    first->setVolume(0.5f);
    // Music volume is global, so it is read with Mix_VolumeMusic(-1), not per channel.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    first->pause();
    EXPECT_FALSE(first->isPlaying());
    first->resume();
    EXPECT_TRUE(first->isPlaying());

    first->stop();
    auto second = platform::playSound(track);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    // The stopped first handle must leave the stream it used to own alone.
    first->pause();
    first->stop();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    second->stop();
    EXPECT_FALSE(second->isPlaying());
}

// Loading a file again while its sound is held gives that sound: decoded once.
TEST_F(SdlSound, LoadingAHeldSoundAgainGivesTheSameSound) {
    // The fixture still holds tone, so the cache returns that same pointer.
    EXPECT_EQ(platform::loadSound(folder.file("tone.wav")), tone);
    writeWave(folder.file("tone.wav"), 31);  // a changed file is read again
    platform::SoundPtr changed = platform::loadSound(folder.file("tone.wav"));
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, tone);
    // Thirty-one seconds at 22050 Hz read back as 31000 ms, proving the new file was decoded.
    EXPECT_EQ(changed->lengthMs, 31000);
}

TEST_F(SdlSound, UndecodableBytesGiveASilentChannel) {
    platform::Sound broken;
    broken.path = "broken.wav";
    // A RIFF header with a zero size and no chunks, which cannot decode.
    broken.bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    platform::backend().prepareSound(broken);
    // An effect is decoded when it first plays; bytes that do not decode play
    // silently, then and every later time.
    for (int start = 0; start < 2; ++start) {
        auto channel = platform::backend().startSound(broken, false);
        ASSERT_TRUE(channel);
        EXPECT_FALSE(channel->isPlaying());
        channel->resume();
        EXPECT_FALSE(channel->isPlaying());
    }
}

// Without a sound device the game goes on silently.
TEST(SdlNoSoundDevice, SoundsPlaySilently) {
    sdltest::useDisplaylessDrivers();
    // A driver name that does not exist, so the sound device cannot open.
    sdltest::ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-driver");
    {
        sdltest::TempFolder folder;
        writeWave(folder.file("tone.wav"), 1);
        platform::installBackend(std::make_shared<platform::SdlBackend>());
        auto tone = platform::loadSound(folder.file("tone.wav"));
        ASSERT_TRUE(tone);
        // The length is still reported without a device: one second gives 1000 ms.
        EXPECT_EQ(tone->lengthMs, 1000);
        auto channel = platform::playSound(tone);
        ASSERT_TRUE(channel);
        EXPECT_FALSE(channel->isPlaying());
        channel->setVolume(0.5f);
        channel->pause();
        channel->resume();
        channel->stop();
        platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    }
}

}  // namespace
