#pragma once
// The game-wide variables every subsystem reads and writes directly.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/gui_types.h"
#include "platform/screen_fit.h"

class TGame;
class Globals;
class TSettings;
class TProfile;
class TGameLogic;
class TGameSounds;
class TStory;

extern int screenOffsetX;   // 0, or 128 on the narrow 1024x768 screen (a fallback, or the player's choice)
// -1: open the screen as the settings say; 0 a window, 1 full screen for this run
// only (the command line's --windowed and --fullscreen; the settings file keeps
// its value). The options screen puts it back to -1 when the player chooses.
extern int fullscreenForThisRun;
// The layout full screen draws on a wide desktop for this run only (--layout);
// empty: as the settings say.
extern std::optional<platform::Layout> layoutForThisRun;
extern uintptr_t windowHandle;
extern int focusPaused;

extern std::shared_ptr<TSettings> settings;
extern std::shared_ptr<TProfile> currentProfile;
extern std::shared_ptr<TGameLogic> gameLogic;
extern std::shared_ptr<TGameSounds> gameSounds;
extern std::shared_ptr<TStory> story;
extern std::shared_ptr<TGame> gameApp;
extern std::shared_ptr<Globals> globalsInstance;

// Set when the player confirms quitting (or closes the window) in the main menu or
// the logos: the frame loop ends after this frame.
extern int quitRequested;

extern int gameState;   // 0 logos, 1 main menu, 2 playing, 3 intro, 4 outro
extern int menuState;
extern int guiMode;
extern int objectInHand;

extern int fadeState;   // 0 idle, 1 fading out, 2 fading in
extern float fadeAlpha;
extern int fadeColor;
extern int fadeTargetId;
extern int fadeTargetKind;  // 0 scene, 1 minigame
extern int minigameToUnload;

extern std::array<TGuiObject, 12> hiddenObjectList;

// Where an x of the 1280-wide layout lands on the screen actually open.
inline float layoutX(int x) { return static_cast<float>(x - screenOffsetX); }

// Puts every game-wide variable back to its start value and drops the shared
// objects (tests call this between cases).
void resetGameWide();
