// Damaged data met by the game: a member whose bytes do not match its checksum,
// a member that is not what its name says, a sound that is not a sound, an
// archive cut short. Each is named on the console with its cause; the game goes
// on as if the file were missing, or refuses to start with a clear line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "assets/asset_streams.h"
#include "core/game_wide.h"
#include "game/app.h"
#include "game/data_folder.h"
#include "platform/headless/headless_backend.h"
#include "platform/load_problems.h"
#include "platform/platform.h"
#include "support/temp_folder.h"
#include "support/wav.h"

namespace {

const char* kFont = "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";
const char* kFontMember = "graphics/Melbourne_reg.otf";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Flips one byte in the middle of a member stored without compression: the
// member still opens, but its bytes no longer match its checksum.
void damageStoredMember(std::string& archive, const std::string& member) {
    const std::string middle = member.substr(member.size() / 2, 64);
    const size_t at = archive.find(middle);
    ASSERT_NE(at, std::string::npos);
    archive[at + 10] = static_cast<char>(archive[at + 10] ^ 0x20);
}

bool printed(const std::string& line) {
    const auto& console = platform::capturedConsole();
    return std::find(console.begin(), console.end(), line) != console.end();
}

class DamagedData : public testing::Test {
protected:
    void SetUp() override {
        resetGameWide();
        registerAssetStreams();
        platform::forgetUnreadableReports();
        backend = std::make_shared<platform::HeadlessBackend>();
        backend->setTime(100000);
        platform::installBackend(backend);
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        home.write("TalvoGames/Hollowmere/settings.txt", "0\r\n8\r\n6\r\n");
        platform::captureConsole(true);
    }
    void TearDown() override {
        platform::captureConsole(false);
        resetGameWide();
    }

    // The data folder: the font and `extra` files zipped without compression.
    void makeArchive(const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        data.write(kFontMember, readFile(kFont));
        for (const auto& [name, bytes] : extra) data.write(name, bytes);
        ASSERT_TRUE(data.run("zip -q -0 -r graphics.zip graphics"));
        data.enter();
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            runFrame();
            backend->advanceTime(10);
        }
    }

    TempFolder home, data;
    std::shared_ptr<platform::HeadlessBackend> backend;
};

TEST_F(DamagedData, AFontWithTheWrongChecksumIsReportedAndTheGameGoesOn) {
    makeArchive();
    std::string archive = data.read("graphics.zip");
    damageStoredMember(archive, readFile(kFont));
    data.write("graphics.zip", archive);

    ASSERT_TRUE(checkDataFolder()) << "the archive's directory is intact";
    ASSERT_TRUE(startGame());
    runFrames(700);  // the logos, then the main menu
    EXPECT_EQ(gameState, 1);
    EXPECT_TRUE(printed("cannot read zip::graphics.zip//graphics/Melbourne_reg.otf: Zip checksum error"));
    // Once, however often the font is asked for.
    EXPECT_EQ(platform::unreadableReports().size(), 1u);
}

TEST_F(DamagedData, AMemberThatIsNotAPictureSaysSo) {
    makeArchive({{"graphics/gui/cursor.png", "these are words, not pixels"}, {"graphics/gui/empty.png", ""}});
    EXPECT_FALSE(platform::loadImage("zip::graphics.zip//graphics/gui/cursor.png"));
    EXPECT_FALSE(platform::loadAnimImage("zip::graphics.zip//graphics/gui/empty.png", 4, 4, 0, 2));
    const auto& reports = platform::unreadableReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].rfind("cannot read zip::graphics.zip//graphics/gui/cursor.png: not a picture (", 0), 0u)
        << reports[0];
    EXPECT_EQ(reports[1], "cannot read zip::graphics.zip//graphics/gui/empty.png: empty, not a picture");
    EXPECT_FALSE(platform::loadImageFont("zip::graphics.zip//graphics/gui/cursor.png", 24));
    EXPECT_EQ(platform::unreadableReports().back().rfind("cannot read zip::graphics.zip//graphics/gui/cursor.png: not a font (", 0), 0u);
}

TEST_F(DamagedData, ASoundFileThatIsNotASoundIsNotCalledMissing) {
    makeArchive();
    struct Case {
        const char* file;
        std::string bytes;
        const char* line;
    };
    const Case cases[] = {
        {"sounds/music0.ogg", "ID3 an mp3, say", "cannot read sounds\\music0.ogg: neither Ogg Vorbis nor WAV"},
        {"sounds/music1_1.ogg", "OggS but nothing after it", "cannot read sounds\\music1_1.ogg: damaged Ogg Vorbis data"},
        {"sounds/click1.wav", silentWav(100).substr(0, 30), "cannot read sounds\\click1.wav: damaged WAV data"},
        {"sounds/empty.wav", "", "cannot read sounds\\empty.wav: empty, not a sound"},
    };
    for (const Case& c : cases) {
        data.write(c.file, c.bytes);
        std::string path = c.file;
        std::replace(path.begin(), path.end(), '/', '\\');
        EXPECT_FALSE(platform::loadSound(path)) << c.file;
        EXPECT_TRUE(printed(c.line)) << c.line;
        EXPECT_FALSE(printed("missing sound: " + path)) << "the file is there";
    }
}

TEST_F(DamagedData, AnArchiveCutShortIsAStartUpErrorNamingIt) {
    makeArchive({{"graphics/gui/cursor.png", std::string(5000, 'c')}});
    const std::string archive = data.read("graphics.zip");
    data.write("graphics.zip", archive.substr(0, archive.size() / 2));

    EXPECT_FALSE(checkDataFolder());
    ASSERT_EQ(platform::capturedConsole().size(), 1u);
    const std::string& line = platform::capturedConsole()[0];
    EXPECT_EQ(line.rfind("Hollowmere cannot start: the picture archive graphics.zip in the folder ", 0), 0u) << line;
    EXPECT_NE(line.find("is damaged: it is not a readable zip archive"), std::string::npos) << line;
}

TEST_F(DamagedData, AnArchiveWhoseDirectoryPointsNowhereIsAStartUpError) {
    makeArchive({{"graphics/gui/cursor.png", std::string(5000, 'c')}});
    std::string archive = data.read("graphics.zip");
    // The first local header is overwritten: the directory is read, the member is not there.
    archive.replace(0, 4, "XXXX");
    data.write("graphics.zip", archive);

    EXPECT_FALSE(checkDataFolder());
    ASSERT_EQ(platform::capturedConsole().size(), 1u);
    EXPECT_NE(platform::capturedConsole()[0].find("is damaged: entry 1 of its directory cannot be read"),
              std::string::npos)
        << platform::capturedConsole()[0];
}

}  // namespace
