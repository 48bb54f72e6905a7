#include "game/app.h"

#include <filesystem>

#include "assets/asset_streams.h"
#include "game/game.h"
#include "game/quit_signal.h"
#include "game/start_up_checks.h"
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "core/settings.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/signals.h"

bool openScreen() {
    bool opened;
    if (settings->videoFullscreen == 1) {
        if (platform::graphicsModeExists(1280, 768, 32, 0)) {
            opened = platform::openGraphics(1280, 768, 32, 60);
            screenOffsetX = 0;
        } else {
            // Never a window: the middle 1024 columns of the layout are shown.
            opened = platform::openGraphics(1024, 768, 32, 60);
            screenOffsetX = 128;
        }
    } else {
        opened = platform::openGraphics(1280, 768, 0, 60);
        screenOffsetX = 0;
    }
    windowHandle = platform::focusWindow();
    focusPaused = 0;
    return opened;
}

bool checkDataFolder() {
    // The archive is found whatever the letter case of its name, as the game opens it.
    const std::string archive = platform::findPathIgnoringCase("graphics.zip");
    if (platform::fileType(archive) == platform::FileType::File) return checkArchiveReadable(archive);
    platform::print("Hollowmere cannot start: the picture archive graphics.zip is not in the folder " +
                    std::filesystem::current_path().string() +
                    " (start the game from its data folder, as scripts/play.sh does)");
    return false;
}

bool startGame() {
    quitRequested = 0;
    registerAssetStreams();
    platform::setAppTitle("Hollowmere");
    platform::seedRnd(static_cast<uint64_t>(platform::millisecs()));
    Globals startup;
    startup.nou();
    settings->loadSettings();
    gameApp = std::make_shared<TGame>();
    if (!openScreen()) {
        platform::print("Hollowmere cannot start: the screen could not be opened");
        return false;
    }
    gameApp->initTheMenu();
    return true;
}

void runFrame() {
    const float time = static_cast<float>(platform::millisecs());
    platform::cls();
    const bool active = platform::activeWindow() == windowHandle && windowHandle != 0;
    if (active && focusPaused == 1) {
        gameSounds->resumeMusic();
        focusPaused = 0;
    } else if (!active && focusPaused == 0) {
        gameSounds->pauseMusic();
        focusPaused = 1;
    }
    gameApp->updateGame(time);
    gameApp->drawGame(time);
    platform::flip();
}

int runGameLoop() {
    platform::installQuitSignals();
    while (quitRequested == 0 && !leaveOnQuitSignal()) runFrame();
    platform::closeGraphics();
    return 0;
}
