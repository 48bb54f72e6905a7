// Files and folders: whole-file writes that never leave half a file, folders with
// their parents, lines without carriage returns, names found regardless of case.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using hmtest::TempFolder;

std::string text(const std::string& path) {
    auto bytes = hmtest::readFile(path);
    return {bytes.begin(), bytes.end()};
}
void writeText(const std::string& path, const std::string& content) {
    hmtest::writeFile(path, std::vector<uint8_t>(content.begin(), content.end()));
}

TEST(Files, NativePathTurnsBackSlashesIntoSlashes) {
    EXPECT_EQ(platform::nativePath("sounds\\click.ogg"), "sounds/click.ogg");
    EXPECT_EQ(platform::nativePath("\\TalvoGames\\Hollowmere"), "/TalvoGames/Hollowmere");
    EXPECT_EQ(platform::nativePath("a/b\\c"), "a/b/c");
    EXPECT_EQ(platform::nativePath(""), "");
}

TEST(Files, FileTypeCreateAndDelete) {
    TempFolder folder;
    const std::string file = folder / "save.bmo";
    EXPECT_EQ(platform::fileType(file), platform::FileType::None);
    EXPECT_EQ(platform::fileType(folder.path().string()), platform::FileType::Directory);

    writeText(file, "old content");
    ASSERT_TRUE(platform::createFile(file));
    EXPECT_EQ(platform::fileType(file), platform::FileType::File);
    EXPECT_EQ(fs::file_size(file), 0u);

    EXPECT_TRUE(platform::deleteFile(folder.path().string() + "\\save.bmo"));
    EXPECT_EQ(platform::fileType(file), platform::FileType::None);
    EXPECT_FALSE(platform::deleteFile(file));
    EXPECT_FALSE(platform::deleteFile(folder.path().string()));  // folders are not files
    EXPECT_FALSE(platform::createFile(folder / "no/such/folder/file"));
}

TEST(Files, CreateDirectoryMakesEveryMissingParent) {
    TempFolder folder;
    EXPECT_TRUE(platform::createDirectory(folder / "TalvoGames\\Hollowmere"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "TalvoGames" / "Hollowmere"));
    EXPECT_TRUE(platform::createDirectory(folder / "a/b/c/d"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "a/b/c/d"));
    // Already there.
    EXPECT_TRUE(platform::createDirectory(folder / "a/b"));

    writeText(folder / "plain", "x");
    EXPECT_FALSE(platform::createDirectory(folder / "plain"));
    EXPECT_FALSE(platform::createDirectory(folder / "plain/below"));
}

TEST(Files, ReadLinesDropsCarriageReturns) {
    struct Case {
        const char* content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"1\r\n8\r\n6\r\n", {"1", "8", "6"}},
        {"1\n8\n6", {"1", "8", "6"}},
        {"Ana\r\n\r\nBob", {"Ana", "", "Bob"}},
        {"a\rb\r\r\n", {"ab"}},
        {"", {}},
        {"\r\n", {""}},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        writeText(folder / "lines.txt", c.content);
        std::vector<std::string> lines{"left over"};
        ASSERT_TRUE(platform::readLines(folder / "lines.txt", lines));
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(std::string(c.content));
    }
    std::vector<std::string> lines;
    EXPECT_FALSE(platform::readLines(folder / "missing.txt", lines));
}

TEST(Files, ReadWholeFileIsBinarySafe) {
    TempFolder folder;
    const std::string content("a\0b\r\n\xff", 6);
    writeText(folder / "bin", content);
    std::string out;
    ASSERT_TRUE(platform::readWholeFile(folder / "bin", out));
    EXPECT_EQ(out, content);
    EXPECT_FALSE(platform::readWholeFile(folder / "missing", out));
    EXPECT_FALSE(platform::readWholeFile(folder.path().string(), out));
}

TEST(Files, WriteWholeFileReplacesTheFileAsAWhole) {
    TempFolder folder;
    const std::string file = folder / "saveAna.bmo";
    writeText(file, "the old save, which is rather longer than the new one");
    chmod(file.c_str(), 0600);

    // A reader that has the old file open keeps seeing the whole old file: the new
    // content went to a new file that took the old one's name.
    std::ifstream reader(file, std::ios::binary);
    ASSERT_TRUE(platform::writeWholeFile(file, "new save"));
    std::string seenByReader((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seenByReader, "the old save, which is rather longer than the new one");

    EXPECT_EQ(text(file), "new save");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(Files, WriteWholeFileCreatesAndFailsCleanly) {
    TempFolder folder;
    ASSERT_TRUE(platform::writeWholeFile(folder / "settings.txt", "1\r\n8\r\n6\r\n"));
    EXPECT_EQ(text(folder / "settings.txt"), "1\r\n8\r\n6\r\n");
    ASSERT_TRUE(platform::writeWholeFile(folder.path().string() + "\\empty.txt", ""));
    EXPECT_EQ(text(folder / "empty.txt"), "");

    EXPECT_FALSE(platform::writeWholeFile(folder / "missing/settings.txt", "x"));
    // A folder in the way is left alone, and no temporary stays behind.
    fs::create_directory(folder.path() / "taken");
    EXPECT_FALSE(platform::writeWholeFile(folder / "taken", "x"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "taken"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

TEST(Files, FindPathIgnoringCase) {
    TempFolder folder;
    writeText(folder / "Data/Graphics.zip", "z");
    writeText(folder / "Data/sounds/Click.ogg", "o");
    const std::string root = folder.path().string();
    struct Case {
        std::string asked;
        std::string found;
    };
    const Case cases[] = {
        {root + "/Data/Graphics.zip", root + "/Data/Graphics.zip"},
        {root + "/data/graphics.zip", root + "/Data/Graphics.zip"},
        {root + "\\DATA\\GRAPHICS.ZIP", root + "/Data/Graphics.zip"},
        {root + "/data/SOUNDS/click.ogg", root + "/Data/sounds/Click.ogg"},
        {root + "/data/graphics.zipx", root + "/data/graphics.zipx"},  // not there: unchanged
        {root + "/nothing/Graphics.zip", root + "/nothing/Graphics.zip"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::findPathIgnoringCase(c.asked), c.found) << c.asked;

    hmtest::WorkingFolder cwd(folder.path());
    EXPECT_EQ(platform::findPathIgnoringCase("data\\graphics.zip"), "Data/Graphics.zip");
    EXPECT_EQ(platform::findPathIgnoringCase("./DATA/graphics.zip"), "./Data/Graphics.zip");
}

// Sets or clears an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Files, AppDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/ana", "/data/xdg"},
        {nullptr, "/home/ana", "/home/ana/.local/share"},
        {"", "/home/ana", "/home/ana/.local/share"},
        {"relative/xdg", "/home/ana", "/home/ana/.local/share"},
        {"/data/xdg", nullptr, "/data/xdg"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(platform::appDataFolder(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
