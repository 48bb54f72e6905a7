// Hollowmere: the real game runs on the SDL backend; --headless replays run on
// the headless one.
#include <cstdio>

#include "game/app.h"
#include "game/command_line.h"
#include "game/data_folder.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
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
    if (!enterDataFolder(options.dataFolder) || !checkDataFolder()) return 1;
    if (options.headless) {
        auto headless = std::make_shared<platform::HeadlessBackend>();
        headless->setFrameStep(1000 / 60);
        platform::installBackend(headless);
    } else {
        platform::installBackend(platform::makeSdlBackend());
    }
    return runGame(options);
}
