/*
 * Builds the one game that all benchmarks of a process share, and steps it frame by frame. The
 * constructor makes a fresh temporary player folder, writes its settings, enters the data pack,
 * installs the backend and clocks the game through the logos into the menu. The scene methods set
 * the fade globals directly, then run frames until fadeState returns to 0, with the wait capped at
 * 1000 frames.
 */
#include "game_session.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "core/game_wide.h"
#include "core/globals.h"
#include "game/app.h"
#include "game/data_folder.h"
#include "game/game.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "scenes/scene.h"

GameSession& GameSession::get() {
    static GameSession session;
    return session;
}

GameSession::GameSession() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hollowmere-bench-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern names the made folder once it succeeds.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    home_ = pattern;
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    std::filesystem::create_directories(home_ + "/TalvoGames/Hollowmere");
    std::ofstream(home_ + "/TalvoGames/Hollowmere/settings.txt") << "0\r\n8\r\n6\r\n";
    std::filesystem::current_path(HM_DATA_DIR);

    const char* which = std::getenv("HM_BENCH_BACKEND");
    sdl_ = which && std::string(which) == "sdl";
    if (sdl_) {
        platform::installBackend(platform::makeSdlBackend());
    } else {
        auto headless = std::make_shared<platform::HeadlessBackend>();
        // Integer division: each headless frame moves the clock 16, not 16.67.
        headless->setFrameStep(1000 / 60);
        platform::installBackend(headless);
    }
    platform::captureConsole(true, false);  // the game's progress lines would drown the table
    if (!checkDataFolder() || !startGame()) throw std::runtime_error("the game does not start");
    // Through the logos into the menu as a player comes, so that memory holds
    // what it holds in play: each logo is drawn and let go, the menu drawn once.
    // The game's clock skips the seconds the logos wait.
    float clock = static_cast<float>(platform::millisecs());
    for (int i = 0; i < 20 && gameState == 0; ++i) {
        // Each pass puts the clock just over a second past the last, so the 20 passes cover about
        // 20 seconds of logos before the check below throws.
        clock += 1001.0f;
        platform::cls();
        gameApp->updateGame(clock);
        gameApp->drawGame(clock);
        platform::flip();
    }
    if (gameState != 1) throw std::runtime_error("the logos do not end");
    frame();
}

void GameSession::newGame() {
    gameApp->initNewGame();
    gameApp->leaveIntro();
    settle();
}

void GameSession::requestScene(int target, int kind) {
    fadeTargetId = target;
    fadeTargetKind = kind;
    // Colour 0 is the black fade, whose 0.025 step nextFrameSwitches counts on.
    fadeColor = 0;
    Globals::GetInstance()->resetTheFadeEffect();
}

bool GameSession::nextFrameSwitches() const {
    // The fade's own arithmetic: 32-bit steps of 0.025 for a black fade.
    return gameState == 2 && fadeState == 1 && fadeAlpha + (fadeColor == 0 ? 0.025f : 0.01f) > 1.0f;
}

void GameSession::frame() { runFrame(); }

void GameSession::quietFrame() {
    if (!sdl_) {
        runFrame();
        return;
    }
    // On the window only the update runs, on the real clock; nothing is drawn or presented, so
    // nothing waits for pacing.
    gameApp->updateGame(static_cast<float>(platform::millisecs()));
}

void GameSession::settle() {
    // The cap stops a fade that never ends from hanging the run.
    for (int i = 0; i < 1000 && fadeState != 0; ++i) quietFrame();
    frame();
}

void GameSession::goToScene(int scene) {
    requestScene(scene);
    quietFrame();
    settle();
}

void GameSession::walkToScene(int target, int kind) {
    requestScene(target, kind);
    frame();
    for (int i = 0; i < 1000 && fadeState != 0; ++i) frame();
    frame();
}

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // statm's second field counts resident pages: 25600 pages of 4096 bytes give 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}
