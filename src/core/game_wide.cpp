/*
 * Defines the game-wide variables with their start values, and resetGameWide, which puts each of
 * them back to those same values.
 */
#include "core/game_wide.h"

#include "core/game_language.h"
#include "core/texts.h"

int screenOffsetX = 0;
int fullscreenForThisRun = -1;
std::optional<platform::Layout> layoutForThisRun;
uintptr_t windowHandle = 0;
int focusPaused = 0;

std::shared_ptr<TSettings> settings;
std::shared_ptr<TProfile> currentProfile;
std::shared_ptr<TGameLogic> gameLogic;
std::shared_ptr<TGameSounds> gameSounds;
std::shared_ptr<TStory> story;
std::shared_ptr<TGame> gameApp;
std::shared_ptr<Globals> globalsInstance;

int quitRequested = 0;
int gameState = 0;
int menuState = 0;
int guiMode = 0;
int objectInHand = -1;

int fadeState = 0;
float fadeAlpha = 0.0f;
int fadeColor = 0;
int fadeTargetId = -1;
int fadeTargetKind = 0;
int minigameToUnload = -1;

std::array<TGuiObject, 12> hiddenObjectList;

// The language is set back to English before the shared objects are dropped. Each reset drops only
// this reference, so an object that another owner still holds stays alive.
void resetGameWide() {
    languageForThisRun.clear();
    texts::speak("en", nullptr);
    screenOffsetX = 0;
    fullscreenForThisRun = -1;
    layoutForThisRun.reset();
    windowHandle = 0;
    focusPaused = 0;
    settings.reset();
    currentProfile.reset();
    gameLogic.reset();
    gameSounds.reset();
    story.reset();
    gameApp.reset();
    globalsInstance.reset();
    quitRequested = 0;
    gameState = 0;
    menuState = 0;
    guiMode = 0;
    objectInHand = -1;
    fadeState = 0;
    fadeAlpha = 0.0f;
    fadeColor = 0;
    fadeTargetId = -1;
    fadeTargetKind = 0;
    minigameToUnload = -1;
    // Each of the twelve entries becomes a default TGuiObject, with an empty name, zero place and
    // size, and not visible.
    hiddenObjectList.fill(TGuiObject{});
}
