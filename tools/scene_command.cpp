// `scene N [DATA_DIR]`: reads scene N's description and pictures the way the
// game does and lists what the scene holds and what the game would trip over.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "scenes/scene_report.h"
#include "tool_command.h"

namespace {

int runScene(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) {
        std::fprintf(stderr, "usage: hollowmere-tool scene N [DATA_DIR]\n");
        return 2;
    }
    int n = -1;
    try {
        size_t used = 0;
        n = std::stoi(args[0], &used);
        if (used != args[0].size()) n = -1;
    } catch (const std::exception&) {
        n = -1;
    }
    if (n < 0) {
        std::fprintf(stderr, "hollowmere-tool: \"%s\" is not a scene number\n", args[0].c_str());
        return 2;
    }
    if (args.size() == 2) {
        std::error_code error;
        std::filesystem::current_path(args[1], error);
        if (error) {
            std::fprintf(stderr, "hollowmere-tool: cannot enter \"%s\": %s\n", args[1].c_str(), error.message().c_str());
            return 2;
        }
    }

    // Nothing is shown: pictures are loaded and checked as the game loads them.
    platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    const scenereport::SceneReport report = scenereport::describeScene(n);
    for (const std::string& line : report.lines) std::printf("%s\n", line.c_str());
    if (report.problems.empty()) {
        std::printf("no problems\n");
        return 0;
    }
    std::printf("problems: %zu\n", report.problems.size());
    for (const std::string& problem : report.problems) std::printf("  %s\n", problem.c_str());
    return 1;
}

const ToolCommandRegistration registration{
    {"scene", "N [DATA_DIR]    list scene N's content and what is wrong with it (data folder: DATA_DIR or .)",
     runScene}};

}  // namespace
