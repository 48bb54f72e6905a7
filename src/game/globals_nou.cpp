// The shared objects that live for the whole run are made here, in the top layer,
// because making them needs every subsystem's types.
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "core/profile.h"
#include "core/settings.h"
#include "menus/story.h"
#include "progress/game_logic.h"

void Globals::nou() {
    settings = std::make_shared<TSettings>();
    settings->initSettings();
    currentProfile = std::make_shared<TProfile>();
    gameLogic = std::make_shared<TGameLogic>();
    gameSounds = std::make_shared<TGameSounds>();
    story = std::make_shared<TStory>();
    story->createNewStory();
    hiddenObjectList.fill(TGuiObject{});
}
