// Hollowmere: the real game runs on the SDL backend; --headless replays run on
// the headless one.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "autoplay/autoplayer.h"
#include "autoplay/screen_player.h"
#include "autoplay/contact_sheet.h"
#include "autoplay/trouble_maker.h"

#include "game/app.h"
#include "game/command_line.h"
#include "game/data_folder.h"
#include "game/quit_signal.h"
#include "game/start_failure.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/error_window.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/signals.h"

namespace {

// Runs the game played by an automatic player that reads the scene files first.
template <class Player>
int playWith(Player& player, const CommandLine& options) {
    std::string problem;
    if (!player.prepare(problem)) {
        std::fprintf(stderr, "hollowmere: %s\n", problem.c_str());
        return 1;
    }
    return runGame(options, [&player] { return player.beforeFrame(); });
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything is written: a SIGTERM or SIGINT during start-up is only
    // noted, and the game leaves at its first chance, leaving no half-written file.
    platform::installQuitSignals();
    CommandLine options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(versionText().c_str());
        return 0;
    }
    if (options.autoplay && options.recordPath.empty()) options.recordPath = "autoplay.rec";
    // Files named on the command line are where the player was, not in the data folder.
    for (std::string* path :
         {&options.recordPath, &options.replayPath, &options.dumpPath, &options.contactSheetFolder})
        if (!path->empty()) *path = std::filesystem::absolute(*path).string();
    int status = 1;
    // The automatic player keeps its profile, settings and saves in a folder of its
    // own, so a player's profiles and saves are never touched; so does the contact sheet.
    // A folder given with --home is used and kept: a troublemaker's run goes on
    // there in the next process.
    std::filesystem::path autoplayHome;
    if (!options.homeFolder.empty()) {
        std::error_code made;
        std::filesystem::create_directories(options.homeFolder, made);
        if (made) {
            std::fprintf(stderr, "hollowmere: cannot make the folder %s\n", options.homeFolder.c_str());
            return 1;
        }
        setenv("XDG_DATA_HOME", std::filesystem::absolute(options.homeFolder).c_str(), 1);
    } else if (options.autoplay || !options.contactSheetFolder.empty()) {
        char pattern[] = "/tmp/hollowmere-autoplay-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "hollowmere: cannot make a folder for the automatic player\n");
            return 1;
        }
        autoplayHome = pattern;
        setenv("XDG_DATA_HOME", pattern, 1);
    }
    if (enterDataFolder(options.dataFolder) && checkDataFolder()) {
        if (options.headless) {
            auto headless = std::make_shared<platform::HeadlessBackend>();
            headless->setFrameStep(1000 / 60);
            platform::installBackend(headless);
        } else {
            platform::installBackend(platform::makeSdlBackend());
            platform::watchDisplayLoss([] { keepGameBeforeLeaving(); });
        }
        if (options.troublemaker) {
            TroubleMaker player(options.seed, options.fromRound, options.skips, !options.homeFolder.empty());
            status = playWith(player, options);
            if (status == 0 && player.failure().empty() && player.restartRound() >= 0)
                platform::print("Troublemaker seed " + std::to_string(options.seed) +
                                " quit the program: start it again with --from-round " +
                                std::to_string(player.restartRound()));
            else if (status == 0 && !player.finished()) status = 1;
        } else if (options.autoplayWithTheScreenOnly) {
            ScreenPlayer player;
            status = runGame(options, [&player] { return player.beforeFrame(); });
            if (status == 0 && !player.finished()) status = 1;
        } else if (options.autoplay) {
            AutoPlayer player;
            status = playWith(player, options);
            if (status == 0 && !player.finished()) status = 1;
        } else if (!options.contactSheetFolder.empty()) {
            status = runContactSheet(options);
        } else {
            status = runGame(options);
        }
    }
    if (!autoplayHome.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(autoplayHome, ignored);
    }
    if (status != 0 && !options.headless && !startFailure().empty())
        platform::showErrorWindow("Hollowmere", startFailure());
    return status;
}
