// hollowmere-tool cat delivers what the archive holds, byte for byte.

#include <gtest/gtest.h>

#include "temp_folder.h"

#ifndef HM_TOOL
#error "HM_TOOL must name the built hollowmere-tool"
#endif

namespace {

using hmtest::runCommand;
using hmtest::shellQuote;

// Each test gets a fresh scratch folder holding graphics.zip, so the damaging test can rewrite the
// archive without affecting the others.
class ToolCat : public testing::Test {
protected:
    ToolCat() {
        // The second call names the same archive, and the `zip` command adds to an existing
        // archive, so one file ends up holding deflated and stored members.
        hmtest::makeArchive(folder_.path(), "graphics.zip",
                            {{"graphics/gui/cursor.png", hmtest::sampleBytes(9000, 21)},
                             {"graphics/levels/minigame3.jpg", hmtest::sampleBytes(70000, 22)},
                             {"Graphics/gui/inventory/Rope.png", hmtest::sampleBytes(100, 23)}},
                            "-9");
        // A stored member beside the deflated ones.
        hmtest::makeArchive(folder_.path(), "graphics.zip",
                            {{"graphics/cursor.bmp", {0, 1, 2, 255, 0, '\n', '\r', 0}}}, "-0");
    }

    // Runs from inside the folder so the relative archive name in a URL resolves there; stderr is
    // discarded so `output` holds only what the tool writes, and callers quote `arguments`
    // themselves.
    hmtest::CommandResult tool(const std::string& arguments) const {
        return runCommand("cd " + shellQuote(folder_.path().string()) + " && " + shellQuote(HM_TOOL) +
                          " " + arguments + " 2>/dev/null");
    }
    // `unzip -p` prints the member's bytes to stdout, giving the reference the tool must match;
    // `member` is the exact stored name.
    hmtest::CommandResult unzip(const std::string& member) const {
        return runCommand("cd " + shellQuote(folder_.path().string()) + " && unzip -p graphics.zip " +
                          shellQuote(member));
    }

    hmtest::TempFolder folder_;
};

TEST_F(ToolCat, WritesTheSameBytesAsUnzip) {
    struct Case {
        const char* url;
        const char* member;
    };
    // URLs may differ from the stored name in letter case, in the archive name as well as the
    // path; the fourth asks for rope.png and must get the member stored as Rope.png.
    const Case cases[] = {
        {"zip::graphics.zip//graphics/gui/cursor.png", "graphics/gui/cursor.png"},
        {"zip::Graphics.zip//Graphics/GUI/Cursor.PNG", "graphics/gui/cursor.png"},
        {"zip::graphics.zip//graphics/levels/minigame3.jpg", "graphics/levels/minigame3.jpg"},
        {"zip::graphics.zip//graphics/gui/inventory/rope.png", "Graphics/gui/inventory/Rope.png"},
        {"zip::GRAPHICS.ZIP//GRAPHICS/CURSOR.BMP", "graphics/cursor.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto expected = unzip(c.member);
        ASSERT_EQ(expected.status, 0);
        const auto actual = tool("cat " + shellQuote(c.url));
        EXPECT_EQ(actual.status, 0);
        EXPECT_EQ(actual.output.size(), expected.output.size());
        // Sizes are compared first so a mismatch prints two numbers; EXPECT_TRUE then avoids
        // printing up to 70000 bytes on failure.
        EXPECT_TRUE(actual.output == expected.output);
    }
}

TEST_F(ToolCat, FailuresExitNonZeroWithAMessage) {
    const std::string missing = "zip::graphics.zip//graphics/gui/missing.png";
    // Unlike tool(), stderr is merged into the output here so the message can be checked.
    const auto result = runCommand("cd " + shellQuote(folder_.path().string()) + " && " +
                                   shellQuote(HM_TOOL) + " cat " + shellQuote(missing) + " 2>&1");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("cannot open"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(missing), std::string::npos) << result.output;

    EXPECT_NE(tool("cat " + shellQuote("zip::nothing.zip//x.png")).status, 0);
    EXPECT_NE(tool("cat").status, 0);
}

TEST_F(ToolCat, DamagedMemberFailsInsteadOfWritingWrongBytes) {
    std::vector<uint8_t> archive = hmtest::readFile(folder_ / "graphics.zip");
    // The first member's data starts after its 30-byte header, name and extra field.
    const size_t dataStart = 30 + (archive[26] | archive[27] << 8) + (archive[28] | archive[29] << 8);
    archive[dataStart] = 0xFF;
    hmtest::writeFile(folder_ / "graphics.zip", archive);
    // A changed first data byte must make cat exit with 1 rather than print wrong bytes.
    EXPECT_EQ(tool("cat " + shellQuote("zip::graphics.zip//graphics/gui/cursor.png")).status, 1);
}

// No archive is read, so no cd is needed; each argument list must give exit status 2 and the usage
// text.
TEST_F(ToolCat, NoOrUnknownCommandPrintsUsage) {
    for (const char* arguments : {"", "frobnicate", "--help"}) {
        const auto result = runCommand(shellQuote(HM_TOOL) + " " + arguments + " 2>&1");
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_NE(result.output.find("usage: hollowmere-tool"), std::string::npos) << arguments;
        EXPECT_NE(result.output.find("cat URL"), std::string::npos) << arguments;
    }
}

}  // namespace
