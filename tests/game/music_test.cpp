// The music: a track, then sixty one-second ticks of silence counted only while
// playing, then the next track; a paused track is not taken for ended.
#include <gtest/gtest.h>

#include "game/game.h"
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/settings.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "support/temp_folder.h"
#include "support/wav.h"

namespace {

// Each test starts with the 2000 ms menu track already playing on the first channel, music volume
// 5 and music progress 1, so the tests only drive updateMusic and read back what the headless
// backend recorded.
class MusicTest : public testing::Test {
protected:
    // The headless backend is installed before any sound is loaded or played, so every channel
    // opened afterwards appears in backend->channels(), which tracksStarted counts.
    void SetUp() override {
        resetGameWide();
        backend = std::make_shared<platform::HeadlessBackend>();
        platform::installBackend(backend);
        settings = std::make_shared<TSettings>();
        // The first test expects the next track at volume 0.5 from this setting of 5, and the
        // silent-volume test expects 0.0 from a setting of 0.
        settings->audioVolumeMusic = 5;
        gameLogic = std::make_shared<TGameLogic>();
        // Progress 1 makes game.wav (musicSound1) the next track, as the first test checks; the
        // progress test sets 2 and expects musicSound2 instead.
        gameLogic->musicProgress = 1;
        gameSounds = std::make_shared<TGameSounds>();
        // The 2000 ms length sets the timeline: the menu track is still playing at 1990 ms and has
        // ended at 2000 ms.
        folder.write("menu.wav", silentWav(2000));
        folder.write("game.wav", silentWav(3000));
        gameSounds->musicSound0 = platform::loadSound(folder.file("menu.wav"));
        gameSounds->musicSound1 = platform::loadSound(folder.file("game.wav"));
        ASSERT_TRUE(gameSounds->musicSound0 && gameSounds->musicSound1);
        // This opens the first channel, so tracksStarted() is 1 before any test runs.
        gameSounds->playMusicOnChannel(0);
        // musicPlaying is set here alongside the channel, and updateMusic is expected to drop it
        // to 0 when the channel stops.
        gameSounds->musicPlaying = 1;
        // Console capture lets the first test check the single line printed when the next track
        // starts.
        platform::captureConsole(true);
    }
    void TearDown() override {
        platform::captureConsole(false);
        resetGameWide();
    }

    // Runs updateMusic every 10 ms of the given time.
    void play(int64_t ms) {
        // Each step moves the backend clock 10 ms and then passes the new millisecs() as a float,
        // so play(1990) makes 199 calls; a duration that is not a multiple of 10 rounds up to the
        // next whole step.
        for (int64_t t = 0; t < ms; t += 10) {
            backend->advanceTime(10);
            game.updateMusic(static_cast<float>(backend->millisecs()));
        }
    }

    // Tracks and effects each add a channel and none is removed here, so the count grows by one
    // per started track.
    int tracksStarted() const { return static_cast<int>(backend->channels().size()); }

    TempFolder folder;
    std::shared_ptr<platform::HeadlessBackend> backend;
    // Only updateMusic is called on this game object; everything else it reads comes from the
    // game-wide objects set up in SetUp.
    TGame game;
};

// Timeline, with 62000 ms in all: the track ends at 2000 ms, silence is counted once per second,
// 59000 ms gives 59 with no new channel, and the next 1000 ms reaches 60 and starts game.wav.
TEST_F(MusicTest, SixtyTicksOfSilenceBetweenTracks) {
    play(1990);
    EXPECT_EQ(gameSounds->musicPlaying, 1);
    play(10);
    EXPECT_EQ(gameSounds->musicPlaying, 0) << "the menu track has ended";
    play(59000);
    // 59000 ms of silence divided into one-second ticks gives 59, one short of the sixty needed to
    // start the next track.
    EXPECT_EQ(gameSounds->timeSinceMusicStopped, 59);
    EXPECT_EQ(tracksStarted(), 1);
    play(1000);
    EXPECT_EQ(tracksStarted(), 2);
    EXPECT_EQ(backend->channels().back()->path(), folder.file("game.wav"));
    EXPECT_FLOAT_EQ(backend->channels().back()->volume(), 0.5f);
    EXPECT_EQ(gameSounds->musicPlaying, 1);
    // Exactly one line is printed in the whole run, so the menu track ending prints nothing.
    EXPECT_EQ(platform::capturedConsole(), std::vector<std::string>{"incep melodie noua"});
}

// Paused after 1000 ms, the 2000 ms track has 1000 ms left; ten seconds paused neither end it nor
// count silence; after resuming, 900 ms leaves 100 ms still playing and 200 ms more ends it.
TEST_F(MusicTest, NoSilenceCountedWhileThePausedTrackWaits) {
    play(1000);
    gameSounds->pauseMusic();
    // Both the channel pause and the game-wide focusPaused flag are set, as a loss of focus would
    // set them.
    focusPaused = 1;
    play(10000);
    EXPECT_EQ(gameSounds->musicPlaying, 1);
    EXPECT_EQ(gameSounds->timeSinceMusicStopped, 0);
    gameSounds->resumeMusic();
    focusPaused = 0;
    play(900);
    EXPECT_EQ(gameSounds->musicPlaying, 1) << "a second of the track was left";
    play(200);
    EXPECT_EQ(gameSounds->musicPlaying, 0);
}

// A volume of 0 still follows the 2000 + 60000 ms schedule and starts the second track, only at
// volume 0.0.
TEST_F(MusicTest, SilentVolumeKeepsTheSchedule) {
    settings->audioVolumeMusic = 0;
    play(2000 + 60000);
    ASSERT_EQ(tracksStarted(), 2);
    EXPECT_FLOAT_EQ(backend->channels().back()->volume(), 0.0f);
}

// Raising the progress while a track plays leaves that track running; the new progress only
// decides which file starts after the silence.
TEST_F(MusicTest, ProgressChoosesTheNextTrackOnly) {
    folder.write("island.wav", silentWav(1000));
    gameSounds->musicSound2 = platform::loadSound(folder.file("island.wav"));
    gameLogic->musicProgress = 2;
    EXPECT_TRUE(gameSounds->channelMusic->isPlaying()) << "the current track goes on";
    play(2000 + 60000);
    EXPECT_EQ(backend->channels().back()->path(), folder.file("island.wav"));
}

// Volumes 6 and 3 become 0.6 and 0.3; the second play opens a new channel instead of stopping the
// first, and channelFX ends up pointing at the last one.
TEST(GameSounds, EffectsPlayAtTheEffectsVolumeAndOverlap) {
    auto backend = std::make_shared<platform::HeadlessBackend>();
    platform::installBackend(backend);
    TempFolder folder;
    folder.write("click.wav", silentWav(500));
    TGameSounds sounds;
    sounds.soundClick = platform::loadSound(folder.file("click.wav"));
    sounds.playSoundOnChannel(sounds.soundClick, 6);
    sounds.playSoundOnChannel(sounds.soundClick, 3);
    ASSERT_EQ(backend->channels().size(), 2u);
    EXPECT_TRUE(backend->channels()[0]->isPlaying());
    EXPECT_FLOAT_EQ(backend->channels()[0]->volume(), 0.6f);
    EXPECT_FLOAT_EQ(backend->channels()[1]->volume(), 0.3f);
    EXPECT_FALSE(backend->channels()[1]->paused());
    EXPECT_EQ(sounds.channelFX, backend->channels()[1]);
    // A missing effect stays null and playing it is silent.
    sounds.playSoundOnChannel(nullptr, 6);
    EXPECT_EQ(backend->channels().size(), 2u);
}

// Each effect field with the file it plays, in declaration order.
struct EffectFile {
    // A pointer to the member lets one loop both check and name every effect field.
    SoundPtr TGameSounds::*field;
    const char* file;
};
const EffectFile effectFiles[] = {
    {&TGameSounds::soundSteps, "footsteps_on_hollow_wooden_surface.wav"},
    {&TGameSounds::soundDoorUnlocked, "keys_lock_or_unlock_shed_door_004.wav"},
    {&TGameSounds::soundBricks, "bricks.ogg"},
    {&TGameSounds::soundInsertObject, "insertObject.ogg"},
    {&TGameSounds::soundCabinetOpen, "cabinetOpen.ogg"},
    {&TGameSounds::soundInsertRuby, "insertRuby.ogg"},
    {&TGameSounds::soundRock, "rockHitStone.ogg"},
    {&TGameSounds::soundWood, "wood.wav"},
    {&TGameSounds::soundOpenChest, "openChest.ogg"},
    {&TGameSounds::soundCutPicture, "cutPicture.ogg"},
    {&TGameSounds::soundUseMatches, "useMatches.ogg"},
    {&TGameSounds::soundUseSaw, "useSaw.ogg"},
    {&TGameSounds::soundCutGlass, "cutGlass.ogg"},
    {&TGameSounds::soundBucketWater, "bucketWithWater.ogg"},
    {&TGameSounds::soundUseTrowel, "useTrowel.ogg"},
    {&TGameSounds::soundUseFishingRod, "useFishingRod.ogg"},
    {&TGameSounds::soundOpenFusebox, "openFusebox.ogg"},
    {&TGameSounds::soundCutWires, "cutWires.ogg"},
    {&TGameSounds::soundClickDigit, "clickDigit.ogg"},
    {&TGameSounds::soundClickMg, "clickMg.ogg"},
    {&TGameSounds::soundClickOnButtonMg, "clickOnButtonMg.ogg"},
    {&TGameSounds::soundClickCodex, "clickCodexMg.ogg"},
    {&TGameSounds::soundPortal, "portal.ogg"},
    {&TGameSounds::soundUseBoards, "useBoards.ogg"},
    {&TGameSounds::soundUseKeyChest, "useKeyChest.ogg"},
    {&TGameSounds::soundUseNewspaper, "useNewspaper.ogg"},
    {&TGameSounds::soundGears, "gears.ogg"},
    {&TGameSounds::soundTakeCork, "takeCork.ogg"},
    {&TGameSounds::soundUseFuse, "useFuse.ogg"},
    {&TGameSounds::soundKnifeOnStone, "knifeOnStone.ogg"},
    {&TGameSounds::soundInsert, "insert.ogg"},
    {&TGameSounds::soundCutCloth, "cutCloth.ogg"},
    {&TGameSounds::soundOpenGate, "openGate.ogg"},
    {&TGameSounds::soundUseObject, "useObject.ogg"},
    {&TGameSounds::soundExplosion, "explosion.ogg"},
    {&TGameSounds::soundWrong, "wrong.ogg"},
    {&TGameSounds::soundOpenTrapDoor, "openTrapDoor.ogg"},
    {&TGameSounds::soundOpenFireplace, "openFireplace.ogg"},
    {&TGameSounds::soundPiano, "piano.ogg"},
    {&TGameSounds::soundObjectClicked, "objectClicked.ogg"},
    {&TGameSounds::soundClick, "click1.wav"},
    {&TGameSounds::soundHint, "hint.ogg"},
    {&TGameSounds::soundGrab, "itempick2.wav"},
    {&TGameSounds::soundTurnPage, "turnPage.ogg"},
    {&TGameSounds::soundOpenMap, "openMap.ogg"},
    {&TGameSounds::soundCloseMap, "closeMap.ogg"},
    {&TGameSounds::soundOpenJournal, "openJournal.ogg"},
    {&TGameSounds::soundInventory, "inventory.ogg"},
    {&TGameSounds::soundAddNote, "journalAddNote.ogg"},
    {&TGameSounds::soundWin, "winmg.ogg"},
};

TEST(GameSounds, LoadsEveryEffectFromTheSoundsFolder) {
    auto backend = std::make_shared<platform::HeadlessBackend>();
    platform::installBackend(backend);
    TempFolder folder;
    for (const EffectFile& effect : effectFiles) folder.write(std::string("sounds/") + effect.file, silentWav(100));
    // Entering the temporary folder lets loadSounds find the sounds folder through relative paths.
    folder.enter();
    TGameSounds sounds;
    sounds.loadSounds();
    for (const EffectFile& effect : effectFiles) {
        // The .* operator reads the field that this entry's member pointer names on this
        // TGameSounds object.
        const SoundPtr& sound = sounds.*effect.field;
        ASSERT_TRUE(sound) << effect.file;
        EXPECT_EQ(sound->path, std::string("sounds\\") + effect.file);
    }
}

}  // namespace
