#pragma once
// Runs a program of the build (hollowmere-tool, HM_TOOL, by default) with
// arguments and collects its status and output.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct ToolRun {
    int status = -1;
    std::string out;
};

// `withErrors`: the program's error stream joins its output; otherwise it is dropped.
inline ToolRun runProgram(const std::string& program, const std::string& arguments, bool withErrors) {
    ToolRun run;
    const std::string command = "'" + program + "' " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk;
    size_t n;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) run.out.append(chunk.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

#ifdef HM_TOOL
inline ToolRun runTool(const std::string& arguments, bool withErrors) { return runProgram(HM_TOOL, arguments, withErrors); }
#endif
