#pragma once
// Subcommands of hollowmere-tool. Each lives in its own file and registers itself
// with a static ToolCommandRegistration, so adding one never touches main.

#include <string>
#include <vector>

struct ToolCommand {
    std::string name;
    std::string usage;  // one line: arguments and what it does
    // Receives the arguments after the subcommand name; returns the exit status.
    int (*run)(const std::vector<std::string>& args) = nullptr;
};

std::vector<ToolCommand>& toolCommands();

struct ToolCommandRegistration {
    explicit ToolCommandRegistration(ToolCommand command) {
        toolCommands().push_back(std::move(command));
    }
};
