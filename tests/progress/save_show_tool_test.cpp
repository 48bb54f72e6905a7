// `hollowmere-tool save show`: a save printed as the game reads it, and a clear
// refusal with a non-zero exit for a damaged one.
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "platform/files.h"
#include "progress/save_game_file.h"
#include "support/temp_folder.h"

namespace {

// The tool's exit status together with everything it printed.
struct ToolRun {
    int status;
    std::string output;
};

ToolRun runTool(const std::string& arguments) {
    // HM_TOOL names the tool program. 2>&1 merges error output into the pipe, so refusals printed
    // there are captured too.
    const std::string command = std::string(HM_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0 at the end of the tool's output.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    // A tool that does not exit normally, for example one killed by a signal, gives -1. A crash
    // then cannot pass for exit status 0 or 1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(SaveShowTool, PrintsTheRecordAsTheGameReadsIt) {
    TempFolder folder;
    TGameLogic record;
    record.createNewGame();
    record.currentSceneID = 4;
    record.InvetoryObject[2].taken = 1;
    ASSERT_TRUE(writeSaveFile(folder / "saveAnna.bmo", record));

    const ToolRun run = runTool("save show " + folder / "saveAnna.bmo");
    EXPECT_EQ(run.status, 0) << run.output;
    // The newlines on both sides make the match a whole line. Only the first 400 characters are
    // printed on failure to keep the message short.
    EXPECT_NE(run.output.find("\ncurrentSceneID 4\n"), std::string::npos) << run.output.substr(0, 400);
    EXPECT_NE(run.output.find("\nInvetoryObject[2] id=2 name=\""), std::string::npos);
    EXPECT_NE(run.output.find(" taken=1 inventorySlot="), std::string::npos);
    // The flags are printed on one line, separated by spaces, and a new game's first three are 0.
    EXPECT_NE(run.output.find("\nlogicFlag 0 0 0"), std::string::npos);
}

TEST(SaveShowTool, RefusesADamagedSaveWithTheReason) {
    TempFolder folder;
    // The file stops after the opening TGameLogic element. The header and version are present, but
    // the XML is not well-formed.
    folder.write("saveAnna.bmo", "<?xml version=\"1.0\"?>\n<bmo ver=\"5\"><TGameLogic ref=\"000001\">");
    const ToolRun damaged = runTool("save show " + folder / "saveAnna.bmo");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.output.find("the saved game cannot be read: the file is not well-formed XML"),
              std::string::npos)
        << damaged.output;
    // Unlike keepSaveAside, showing a save leaves a damaged file where it is.
    EXPECT_EQ(platform::fileType(folder / "saveAnna.bmo"), platform::FileType::File) << "the tool moves nothing";

    // A missing file gets its own message but the same exit status 1 as a damaged one.
    const ToolRun missing = runTool("save show " + folder / "saveNobody.bmo");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("no such save file"), std::string::npos);
}

}  // namespace
