#include "game/app.h"

#include "assets/asset_streams.h"
#include "game/command_line.h"
#include "game/game.h"
#include "game/pointer_targets.h"
#include "game/quit_signal.h"
#include "game/save_on_arrival.h"
#include "game/start_failure.h"
#include "game/state_report.h"
#include "core/game_language.h"
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "core/screen_mode.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "platform/recording_session.h"
#include "platform/signals.h"

bool startGame() {
    quitRequested = 0;
    registerAssetStreams();
    platform::setAppTitle("Hollowmere");
    platform::seedRnd(static_cast<uint64_t>(platform::millisecs()));
    Globals startup;
    startup.nou();
    settings->loadSettings();
    speakTheChosenLanguage();
    gameApp = std::make_shared<TGame>();
    if (!openScreen()) {
        cannotStart("the screen could not be opened (is there a display? SDL_VIDEODRIVER may name another)");
        return false;
    }
    gameApp->initTheMenu();
    return true;
}

void runFrame(const std::function<void()>& beforePresent) {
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
    // For a gamepad's pointer, which moves during the pump after the present.
    platform::setPointerTargets(pointerTargetsNow());
    if (beforePresent) beforePresent();
    platform::flip();
}

int runGameLoop() {
    platform::installQuitSignals();
    while (quitRequested == 0 && !leaveOnQuitSignal()) runFrame();
    finishBackgroundSave();
    platform::closeGraphics();
    return 0;
}

int runGame(const CommandLine& options, const std::function<bool()>& beforeFrame,
            const std::function<void()>& beforePresent) {
    // A signal during start-up: nothing is in play yet, so leave before the screen opens.
    if (leaveOnQuitSignal()) return 0;
    std::string error;
    if (!options.recordPath.empty() && !platform::startRecording(options.recordPath, error)) {
        cannotStart(error);
        return 1;
    }
    if (!options.replayPath.empty() && !platform::startReplay(options.replayPath, error)) {
        platform::print("Hollowmere cannot replay: " + error);
        return 1;
    }
    fullscreenForThisRun = options.fullscreen;
    layoutForThisRun = options.layout;
    languageForThisRun = options.language;
    if (!startGame()) return 1;
    platform::installQuitSignals();
    bool reported = false;
    bool reportWritten = true;
    auto report = [&] {
        if (!reported && !options.dumpPath.empty()) reportWritten = writeStateReport(options.dumpPath);
        reported = true;
    };
    while (quitRequested == 0 && !leaveOnQuitSignal()) {
        if (beforeFrame && !beforeFrame()) break;
        runFrame(beforePresent);
        if (options.frames > 0 && platform::frameNumber() >= options.frames) break;
        if (platform::replayOver()) {
            report();
            // Headless there is nobody to go on; in the window the player takes over.
            if (options.headless) break;
            platform::endReplay();
        }
    }
    // A save on its way to the disk ends before the program does.
    finishBackgroundSave();
    report();
    platform::stopRecording();
    platform::closeGraphics();
    // A start that failed once the window was open (the menu's pictures cannot be
    // read), or a report that was asked for and could not be written, fails the run.
    return startFailure().empty() && reportWritten ? 0 : 1;
}
