/*
 * Loads the effects, the menu track and the two game tracks from the sounds folder, and plays
 * them. Effects load through the effects table, whose member pointers fill each field. Music plays
 * on the single channelMusic, which playMusicOnChannel replaces, and each effect's channel becomes
 * channelFX. Volumes are divided by ten, so a volume of 5 gives 0.5.
 */
#include "core/game_sounds.h"

// There is one entry per SoundPtr field, 50 in all, and each file name is paired with the field in
// the same entry.
const TGameSounds::Effect TGameSounds::effects[50] = {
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

void TGameSounds::loadMusic() {
    // The game tracks are loaded when play starts, whether for a new or a loaded game; the menu
    // track is loaded when the menu opens.
    musicSound1 = platform::loadMusic("sounds\\music1_1.ogg");
    musicSound2 = platform::loadMusic("sounds\\music2_2.ogg");
}

void TGameSounds::loadMenuMusic() { musicSound0 = platform::loadMusic("sounds\\music0.ogg"); }

void TGameSounds::loadSounds() {
    // Each entry's member pointer picks the field to fill, and the file is looked up under the
    // sounds folder.
    for (const Effect& effect : effects) this->*effect.field = platform::loadSound(std::string("sounds\\") + effect.file);
}

void TGameSounds::pauseMusic() {
    if (channelMusic) channelMusic->pause();
}

void TGameSounds::resumeMusic() {
    if (channelMusic) channelMusic->resume();
}

void TGameSounds::playSoundOnChannel(const SoundPtr& sound, int volume) {
    // A missing sound file leaves its field empty; playing it is then silent.
    ChannelPtr channel = platform::cueSound(sound);
    if (!channel) return;
    // The volume is set before resume starts the channel; a volume of 10 gives 1.0.
    channel->setVolume(volume / 10.0f);
    channel->resume();
    // Only the latest effect's channel is kept here, and earlier ones are no longer held.
    channelFX = channel;
}

void TGameSounds::playMusicOnChannel(int track) {
    // The old track is stopped first, so only one track plays on channelMusic. If playSound
    // returns no channel, channelMusic is left empty, which is why callers check it before setting
    // a volume.
    if (channelMusic) channelMusic->stop();
    // Tracks 1 and 2 are the game tracks; 0 or any other number picks the menu track.
    const SoundPtr& music = track == 1 ? musicSound1 : track == 2 ? musicSound2 : musicSound0;
    channelMusic = platform::playSound(music);
}
