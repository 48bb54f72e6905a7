// Files and folders: whole-file writes that never leave half a file, folders with
// their parents, lines without carriage returns, names found regardless of case.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/file_size_limit.h"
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

// Every back slash becomes a forward slash wherever it stands, a leading one included, and an
// empty path stays empty.
TEST(Files, NativePathTurnsBackSlashesIntoSlashes) {
    EXPECT_EQ(platform::nativePath("sounds\\click.ogg"), "sounds/click.ogg");
    EXPECT_EQ(platform::nativePath("\\TalvoGames\\Hollowmere"), "/TalvoGames/Hollowmere");
    EXPECT_EQ(platform::nativePath("a/b\\c"), "a/b/c");
    EXPECT_EQ(platform::nativePath(""), "");
}

// The test expects createFile to cut an existing file to zero bytes and deleteFile to accept a
// back-slashed path. Deleting twice, deleting a folder and creating under missing folders each
// report false rather than throwing.
TEST(Files, FileTypeCreateAndDelete) {
    TempFolder folder;
    const std::string file = folder / "save.bmo";
    EXPECT_EQ(platform::fileType(file), platform::FileType::None);
    EXPECT_EQ(platform::fileType(folder.path().string()), platform::FileType::Directory);

    // Content goes in first, so the zero size after createFile shows that the old file was
    // truncated, not merely that a new empty one was made.
    writeText(file, "old content");
    ASSERT_TRUE(platform::createFile(file));
    EXPECT_EQ(platform::fileType(file), platform::FileType::File);
    EXPECT_EQ(fs::file_size(file), 0u);

    // The separator here is a back slash, so success shows that the path is converted before the
    // file is removed.
    EXPECT_TRUE(platform::deleteFile(folder.path().string() + "\\save.bmo"));
    EXPECT_EQ(platform::fileType(file), platform::FileType::None);
    EXPECT_FALSE(platform::deleteFile(file));
    EXPECT_FALSE(platform::deleteFile(folder.path().string()));  // folders are not files
    EXPECT_FALSE(platform::createFile(folder / "no/such/folder/file"));
}

TEST(Files, CreateDirectoryMakesEveryMissingParent) {
    TempFolder folder;
    // The back-slashed part must also become two folder levels, as the check that follows
    // confirms.
    EXPECT_TRUE(platform::createDirectory(folder / "TalvoGames\\Hollowmere"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "TalvoGames" / "Hollowmere"));
    EXPECT_TRUE(platform::createDirectory(folder / "a/b/c/d"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "a/b/c/d"));
    // Already there.
    EXPECT_TRUE(platform::createDirectory(folder / "a/b"));

    // A plain file under the name makes createDirectory fail, both for that name and for any
    // folder below it.
    writeText(folder / "plain", "x");
    EXPECT_FALSE(platform::createDirectory(folder / "plain"));
    EXPECT_FALSE(platform::createDirectory(folder / "plain/below"));
}

TEST(Files, ReadLinesDropsCarriageReturns) {
    struct Case {
        const char* content;
        std::vector<std::string> lines;
    };
    // Every carriage return is dropped, not only one before a newline: "a\rb\r\r\n" gives just
    // "ab". A final newline adds no empty last line, "\r\n" alone gives one empty line, and ""
    // gives none.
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
        // Starting from a non-empty vector checks that readLines replaces what the vector held
        // instead of appending to it.
        std::vector<std::string> lines{"left over"};
        ASSERT_TRUE(platform::readLines(folder / "lines.txt", lines));
        // PrintToString escapes control characters, so a failure shows which content it came from.
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(std::string(c.content));
    }
    std::vector<std::string> lines;
    EXPECT_FALSE(platform::readLines(folder / "missing.txt", lines));
}

TEST(Files, ReadWholeFileIsBinarySafe) {
    TempFolder folder;
    // The explicit length of 6 keeps the embedded NUL, which a constructor taking only the literal
    // would stop at.
    const std::string content("a\0b\r\n\xff", 6);
    writeText(folder / "bin", content);
    std::string out;
    ASSERT_TRUE(platform::readWholeFile(folder / "bin", out));
    EXPECT_EQ(out, content);
    EXPECT_FALSE(platform::readWholeFile(folder / "missing", out));
    // A folder cannot be read as a whole file, so this fails too.
    EXPECT_FALSE(platform::readWholeFile(folder.path().string(), out));
}

TEST(Files, WriteWholeFileReplacesTheFileAsAWhole) {
    TempFolder folder;
    const std::string file = folder / "saveAna.bmo";
    writeText(file, "the old save, which is rather longer than the new one");
    // Mode 0600 is set so that the later check shows whether the replacement file carries over the
    // old file's permissions.
    chmod(file.c_str(), 0600);

    // A reader that has the old file open keeps seeing the whole old file: the new
    // content went to a new file that took the old one's name.
    std::ifstream reader(file, std::ios::binary);
    // The reader was opened before this write, so what it sees afterwards tells whether the file
    // was overwritten in place or replaced under the same name.
    ASSERT_TRUE(platform::writeWholeFile(file, "new save"));
    std::string seenByReader((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
    EXPECT_EQ(seenByReader, "the old save, which is rather longer than the new one");

    EXPECT_EQ(text(file), "new save");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // Masking with 0777 keeps only the permission bits and drops the file-type bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(Files, WriteWholeFileCreatesAndFailsCleanly) {
    TempFolder folder;
    ASSERT_TRUE(platform::writeWholeFile(folder / "settings.txt", "1\r\n8\r\n6\r\n"));
    EXPECT_EQ(text(folder / "settings.txt"), "1\r\n8\r\n6\r\n");
    // A back-slashed path with empty content is expected to create a zero-byte file.
    ASSERT_TRUE(platform::writeWholeFile(folder.path().string() + "\\empty.txt", ""));
    EXPECT_EQ(text(folder / "empty.txt"), "");

    EXPECT_FALSE(platform::writeWholeFile(folder / "missing/settings.txt", "x"));
    // A folder in the way is left alone, and no temporary stays behind.
    fs::create_directory(folder.path() / "taken");
    EXPECT_FALSE(platform::writeWholeFile(folder / "taken", "x"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "taken"));
    // The three expected entries are settings.txt, empty.txt and the folder "taken". A leftover
    // temporary would make four.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

// A failed write says what the player can act on, read from the system's own error.
TEST(Files, AFailedWriteSaysWhy) {
    // prepare runs inside a fresh folder for each iteration. It may inject a fault or change the
    // folder's permissions, so no case leaks into the next.
    struct Case {
        const char* name;
        std::function<std::string(const TempFolder&)> prepare;  // returns the path to write
        const char* why;
    };
    const Case cases[] = {
        {"missing folder", [](const TempFolder& f) { return f / "missing/saveAnna.bmo"; }, "the folder does not exist"},
        {"name too long", [](const TempFolder& f) { return f / ("save" + std::string(300, 'A') + ".bmo"); },
         "the file name is too long"},
        {"disk full (injected)",
         [](const TempFolder& f) {
             // The fault is set inside prepare, so it is in place for the write that follows in
             // the loop.
             platform::injectWriteFault(platform::WriteFault::DiskFull);
             return f / "saveAnna.bmo";
         },
         "the disk is full"},
        {"read-only folder",
         [](const TempFolder& f) {
             // Mode 0555 takes write permission away from everyone, so no new entry can be made in
             // the folder.
             chmod(f.path().c_str(), 0555);
             return f / "saveAnna.bmo";
         },
         "the folder is not writable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The superuser ignores permission bits, so the read-only case would succeed and is
        // skipped.
        if (std::string(c.name) == "read-only folder" && geteuid() == 0) continue;  // root writes anywhere
        TempFolder folder;
        const std::string path = c.prepare(folder);
        std::string why;
        EXPECT_FALSE(platform::writeWholeFile(path, "save", &why));
        EXPECT_EQ(why, c.why);
        // This restores the mode that the read-only case changed before the folder object goes out
        // of scope.
        chmod(folder.path().c_str(), 0755);
    }

    // A real full disk: the file size limit stops the write part-way.
    TempFolder folder;
    std::string why;
    // The 5000 bytes are five times the 1000 passed as the limit. The test expects false and the
    // same reason as the injected full disk.
    EXPECT_FALSE(underFileSizeLimit(1000, [&] {
        return platform::writeWholeFile(folder / "saveAnna.bmo", std::string(5000, 'x'), &why);
    }));
    EXPECT_EQ(why, "the disk is full");
}

// What a killed game left behind goes at the next start; what a running one is
// writing, and files that are not the game's, stay.
TEST(Files, StaleTemporaryFilesAreRemoved) {
    TempFolder folder;
    // Expected to go: a leading dot, a game file name, then a dot and exactly six letters or
    // digits. Expected to stay: a dotted name with no suffix, a notes file, a seven-character
    // suffix, and a name without the leading dot.
    for (const char* name : {".saveAnna.bmo.a1B2c3", ".settings.txt.XyZ123", ".profiles.txt.000000", ".save.bmo.abcdef",
                             "saveAnna.bmo", ".saveAnna.bmo", ".notes.txt.abcdef", ".saveAnna.bmo.toolong7",
                             "saveAnna.bmo.damaged"})
        writeText(folder / name, "x");
    // Another copy of the game is still writing this one: its lock is held.
    writeText(folder / ".saveBen.bmo.Q1w2E3", "x");
    // A descriptor opened read-only is enough for flock. Holding LOCK_EX marks this file as being
    // written, and the removal is expected to leave it.
    const int writer = open((folder / ".saveBen.bmo.Q1w2E3").c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    // Both lists are sorted before comparing, because directory order is unspecified.
    std::vector<std::string> removed = platform::removeStaleTemporaryFiles(folder.path().string());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{".profiles.txt.000000", ".save.bmo.abcdef", ".saveAnna.bmo.a1B2c3",
                                                 ".settings.txt.XyZ123"}));
    // The lock is released only after removeStaleTemporaryFiles has returned, so it is held for
    // the whole call.
    close(writer);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".notes.txt.abcdef", ".saveAnna.bmo", ".saveAnna.bmo.toolong7",
                                              ".saveBen.bmo.Q1w2E3", "saveAnna.bmo", "saveAnna.bmo.damaged"}));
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
    // Each path component is matched without regard to case, and back slashes come back as
    // slashes. When nothing matches, as with a missing first folder or an extra letter, the asked
    // path is returned unchanged.
    const Case cases[] = {
        {root + "/Data/Graphics.zip", root + "/Data/Graphics.zip"},
        {root + "/data/graphics.zip", root + "/Data/Graphics.zip"},
        {root + "\\DATA\\GRAPHICS.ZIP", root + "/Data/Graphics.zip"},
        {root + "/data/SOUNDS/click.ogg", root + "/Data/sounds/Click.ogg"},
        {root + "/data/graphics.zipx", root + "/data/graphics.zipx"},  // not there: unchanged
        {root + "/nothing/Graphics.zip", root + "/nothing/Graphics.zip"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::findPathIgnoringCase(c.asked), c.found) << c.asked;

    // With the working folder set, relative paths are expected to stay relative and keep a leading
    // "./".
    hmtest::WorkingFolder cwd(folder.path());
    EXPECT_EQ(platform::findPathIgnoringCase("data\\graphics.zip"), "Data/Graphics.zip");
    EXPECT_EQ(platform::findPathIgnoringCase("./DATA/graphics.zip"), "./Data/Graphics.zip");
}

// Sets or clears an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    // The old value is recorded before anything changes so the destructor can put it back. A null
    // value unsets the variable instead of setting it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was unset before becomes unset again rather than set empty. One that was
        // set empty is restored as empty.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Files, AppDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The test expects XDG_DATA_HOME to be used only when it is non-empty and absolute, and
    // otherwise HOME with .local/share appended. If neither gives an answer, the result is an
    // empty string.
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
        // Both objects are declared inside the loop, so each case restores both variables before
        // the next, home first and then xdg.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(platform::appDataFolder(), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
