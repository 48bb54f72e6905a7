/*
 * Declares the sound store shared through gameSounds: one field per effect, the three music
 * tracks, the effect and music channels, and the silence counters that TGame::updateMusic keeps
 * between tracks. The loading and playing methods are virtual, so a subclass can replace them.
 */
#pragma once
// Every sound effect, the three music tracks, and the music with its long
// silences between tracks.

#include "platform/platform.h"
#include "platform/sound.h"

using platform::ChannelPtr;
using platform::SoundPtr;

class TGameSounds {
public:
    SoundPtr soundSteps, soundDoorUnlocked, soundBricks, soundInsertObject, soundCabinetOpen,
        soundInsertRuby, soundRock, soundWood, soundOpenChest, soundCutPicture, soundUseMatches,
        soundUseSaw, soundCutGlass, soundBucketWater, soundUseTrowel, soundUseFishingRod,
        soundOpenFusebox, soundCutWires, soundClickDigit, soundClickMg, soundClickOnButtonMg,
        soundClickCodex, soundPortal, soundUseBoards, soundUseKeyChest;
    SoundPtr soundUseNewspaper, soundGears, soundTakeCork, soundUseFuse, soundKnifeOnStone,
        soundInsert, soundCutCloth, soundOpenGate, soundUseObject, soundExplosion, soundWrong,
        soundOpenTrapDoor, soundOpenFireplace, soundPiano, soundObjectClicked, soundClick, soundHint,
        soundGrab, soundTurnPage, soundOpenMap, soundCloseMap, soundOpenJournal, soundInventory,
        soundAddNote, soundWin;
    ChannelPtr channelFX;
    ChannelPtr channelMusic;
    SoundPtr musicSound0;
    SoundPtr musicSound1;
    SoundPtr musicSound2;
    // Counts the checks made since the track ended; updateMusic starts a new track when the count
    // reaches 60.
    float timeSinceMusicStopped = 0;
    float timeLastCheck = 0;
    // Set to 1 while a track plays or has just been started, and to 0 during the silence between
    // tracks.
    int musicPlaying = 0;

    virtual ~TGameSounds() = default;
    virtual void loadMusic();
    virtual void loadMenuMusic();
    virtual void loadSounds();
    virtual void pauseMusic();
    virtual void resumeMusic();
    virtual void playSoundOnChannel(const SoundPtr& sound, int volume);
    virtual void playMusicOnChannel(int track);

    // The effect fields with the files they load, in declaration order.
    struct Effect {
        // Points to one of the SoundPtr fields above, so loadSounds can fill them all in one loop.
        SoundPtr TGameSounds::*field;
        const char* file;
    };
    static const Effect effects[50];
};
