// The content tools on a copy of the data pack with members overwritten in the
// middle: they name the member and the zip library's complaint and exit 1,
// where they used to abort.
#include <gtest/gtest.h>

#include <unzip.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "support/tool_run.h"

namespace {

ToolRun tool(const std::string& arguments) { return runTool(arguments, true); }

// Zeroes 64 bytes in the middle of a member's compressed data, as a disk or a
// copy damages a file: its directory entry stays, its bytes no longer inflate
// to what the checksum says.
void overwriteMiddleOf(const std::string& archive, const std::string& member) {
    unzFile zip = unzOpen64(archive.c_str());
    ASSERT_TRUE(zip);
    ASSERT_EQ(unzLocateFile(zip, member.c_str(), 2), UNZ_OK) << member;
    unz_file_info64 info{};
    ASSERT_EQ(unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0), UNZ_OK);
    ASSERT_EQ(unzOpenCurrentFile(zip), UNZ_OK);
    const ZPOS64_T start = unzGetCurrentFileZStreamPos64(zip);
    unzCloseCurrentFile(zip);
    unzClose(zip);
    ASSERT_GT(info.compressed_size, 200u);

    FILE* file = std::fopen(archive.c_str(), "r+b");
    ASSERT_TRUE(file);
    std::fseek(file, static_cast<long>(start + info.compressed_size / 2), SEEK_SET);
    const std::array<char, 64> zeros{};
    std::fwrite(zeros.data(), 1, zeros.size(), file);
    std::fclose(file);
}

class DamagedPack : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(HM_DATA_DIR, pack.path(), std::filesystem::copy_options::recursive);
        // Scene 1's background, as its scene file names it.
        overwriteMiddleOf(pack.file("graphics.zip"), "graphics/levels/road_car.jpg");
    }
    std::string quotedPack() const { return "'" + pack.path().string() + "'"; }

    TempFolder pack;
};

const char* kDamageLine = "cannot read zip::graphics.zip//graphics/levels/road_car.jpg: Zip ";

TEST_F(DamagedPack, LintNamesTheMemberAndTheCause) {
    const ToolRun run = tool("lint " + quotedPack());
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(std::string("levels/level1.xml: ") + kDamageLine), std::string::npos) << run.out;
}

TEST_F(DamagedPack, SceneNamesTheMemberAndTheCause) {
    const ToolRun run = tool("scene 1 " + quotedPack());
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(std::string("  ") + kDamageLine), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("missing picture graphics/levels/road_car.jpg"), std::string::npos) << run.out;
}

// A pack whose menu cannot be read at all stops the game once the logos have
// shown, with the line a missing pack gives, instead of a black menu that
// waits for ever.
TEST(DamagedMenu, StopsTheGameAsAMissingPackDoes) {
    TempFolder pack, home;
    std::filesystem::copy(HM_DATA_DIR, pack.path(), std::filesystem::copy_options::recursive);
    for (const char* member : {"mainmenu.jpg", "0.png", "1.png", "2.png", "3.png", "4.png"})
        overwriteMiddleOf(pack.file("graphics.zip"), std::string("graphics/menu/") + member);
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);  // the player's data of this run only
    const ToolRun run = runProgram(HM_GAME, "--headless --frames 100000 --data '" + pack.path().string() + "'", true);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("Hollowmere cannot start: the pictures of the menu cannot be read from the picture "
                           "archive (zip::graphics.zip//graphics/menu/mainmenu.jpg, "),
              std::string::npos)
        << run.out;
}

}  // namespace
