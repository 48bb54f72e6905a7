// hollowmere-tool: command-line helpers for content authors and testers.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "assets/asset_streams.h"
#include "tool_command.h"

std::vector<ToolCommand>& toolCommands() {
    static std::vector<ToolCommand> commands;
    return commands;
}

namespace {

int printUsage() {
    auto commands = toolCommands();
    std::sort(commands.begin(), commands.end(),
              [](const ToolCommand& a, const ToolCommand& b) { return a.name < b.name; });
    std::fprintf(stderr, "usage: hollowmere-tool <command> [arguments]\n\ncommands:\n");
    for (const ToolCommand& command : commands) {
        std::fprintf(stderr, "  %s %s\n", command.name.c_str(), command.usage.c_str());
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return printUsage();
    const std::string name = argv[1];
    const auto& commands = toolCommands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const ToolCommand& c) { return c.name == name; });
    if (found == commands.end()) {
        std::fprintf(stderr, "hollowmere-tool: unknown command \"%s\"\n\n", name.c_str());
        return printUsage();
    }
    registerAssetStreams();
    // Damaged data is reported where it is read; anything that still escapes a
    // command ends it with its message, never with an abort.
    try {
        return found->run(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hollowmere-tool %s: %s\n", name.c_str(), error.what());
        return 1;
    }
}
