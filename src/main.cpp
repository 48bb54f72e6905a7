// Hollowmere: the real game runs on the SDL backend; --headless replays run on
// the headless one.
#include <cstdio>
#include <filesystem>

#include "game/app.h"
#include "game/command_line.h"
#include "game/data_folder.h"
#include "game/quit_signal.h"
#include "game/start_failure.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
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
    // Files named on the command line are where the player was, not in the data folder.
    for (std::string* path : {&options.recordPath, &options.replayPath, &options.dumpPath})
        if (!path->empty()) *path = std::filesystem::absolute(*path).string();
    int status = 1;
    if (enterDataFolder(options.dataFolder) && checkDataFolder()) {
        if (options.headless) {
            auto headless = std::make_shared<platform::HeadlessBackend>();
            headless->setFrameStep(1000 / 60);
            platform::installBackend(headless);
        } else {
            platform::installBackend(platform::makeSdlBackend());
            platform::watchDisplayLoss(keepGameBeforeLeaving);
        }
        status = runGame(options);
    }
    if (status != 0 && !options.headless && !startFailure().empty())
        platform::showErrorWindow("Hollowmere", startFailure());
    return status;
}
