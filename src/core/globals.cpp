#include "core/globals.h"

#include <stdexcept>

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/settings.h"
#include "menus/story.h"
#include "progress/game_logic.h"

namespace {
bool creatingInstance = false;
}

Globals::Globals() {
    if (globalsInstance && !creatingInstance)
        throw std::runtime_error("Cannot create multiple instances of Singleton Type");
}

std::shared_ptr<Globals> Globals::GetInstance() {
    if (!globalsInstance) {
        creatingInstance = true;
        globalsInstance = std::make_shared<Globals>();
        creatingInstance = false;
    }
    return globalsInstance;
}

void Globals::nou() {
    settings = std::make_shared<TSettings>();
    settings->initSettings();
    gameLogic = std::make_shared<TGameLogic>();
    gameSounds = std::make_shared<TGameSounds>();
    story = std::make_shared<TStory>();
    story->createNewStory();
    hiddenObjectList.fill(TGuiObject{});
}

void Globals::resetTheFadeEffect() {
    fadeAlpha = 0.0f;
    fadeState = 1;
}
