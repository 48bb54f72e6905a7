// Files and folders on disk.

#include "platform/files.h"
#include "platform/text_mark.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

std::string nativePath(const std::string& path) {
    std::string result = path;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

FileType fileType(const std::string& path) {
    struct stat info {};
    if (stat(nativePath(path).c_str(), &info) != 0) return FileType::None;
    if (S_ISDIR(info.st_mode)) return FileType::Directory;
    if (S_ISREG(info.st_mode)) return FileType::File;
    return FileType::None;
}

int64_t fileSize(const std::string& path) {
    struct stat info {};
    if (stat(nativePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<int64_t>(info.st_size);
}

bool createFile(const std::string& path) {
    std::FILE* file = std::fopen(nativePath(path).c_str(), "wb");
    if (!file) return false;
    return std::fclose(file) == 0;
}

bool deleteFile(const std::string& path) {
    const std::string native = nativePath(path);
    if (fileType(native) != FileType::File) return false;
    return unlink(native.c_str()) == 0;
}

bool createDirectory(const std::string& path) {
    const std::string native = nativePath(path);
    if (native.empty()) return false;
    std::error_code error;
    fs::create_directories(native, error);
    return fileType(native) == FileType::Directory;
}

bool readWholeFile(const std::string& path, std::string& out) {
    const std::string native = nativePath(path);
    if (fileType(native) != FileType::File) return false;
    std::ifstream in(native, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return false;
    out = content.str();
    return true;
}

bool readLines(const std::string& path, std::vector<std::string>& lines) {
    std::string content;
    if (!readWholeFile(path, content)) return false;
    lines.clear();
    std::string line;
    for (char c : content) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(c);
        }
    }
    // A last line without a line feed still counts.
    if (!content.empty() && content.back() != '\n') lines.push_back(line);
    return true;
}

namespace {

bool writeAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a crash.
void syncFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

const std::vector<std::string>& writeProblemsSaid() {
    static const std::vector<std::string> said = {N_("the disk is full"), N_("the folder is not writable"),
                                                  N_("the file name is too long"), N_("the folder does not exist")};
    return said;
}

namespace {

std::atomic<WriteFault> nextWriteFault{WriteFault::None};

// What a player can do something about: a full disk, a folder they may not write.
std::string writeProblem(int error) {
    const std::vector<std::string>& said = writeProblemsSaid();
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return said[0];
    case EACCES:
    case EPERM:
    case EROFS: return said[1];
    case ENAMETOOLONG: return said[2];
    case ENOENT:
    case ENOTDIR: return said[3];
    default: return std::strerror(error);
    }
}

bool failWith(int error, std::string* why) {
    if (why) *why = writeProblem(error);
    return false;
}

// The temporary files writeWholeFile leaves only when it is killed: "." + the
// file's name + "." + six characters, beside one of the game's own files.
bool isGameTemporaryName(const std::string& name) {
    constexpr size_t suffix = 7;  // ".XXXXXX"
    if (name.size() < 1 + suffix + 1 || name[0] != '.' || name[name.size() - suffix] != '.') return false;
    const std::string file = name.substr(1, name.size() - 1 - suffix);
    if (file == "settings.txt" || file == "profiles.txt") return true;
    return file.size() >= 8 && file.compare(0, 4, "save") == 0 && file.compare(file.size() - 4, 4, ".bmo") == 0;
}

}  // namespace

void injectWriteFault(WriteFault fault) { nextWriteFault = fault; }

bool writeWholeFile(const std::string& path, const std::string& content, std::string* why) {
    const WriteFault fault = nextWriteFault.exchange(WriteFault::None);
    const fs::path target(nativePath(path));
    if (target.filename().empty()) return failWith(ENOENT, why);
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) return failWith(errno, why);
    // Held while the file is written: a start that finds the temporary file
    // unlocked knows its writer is gone and may remove it.
    flock(fd, LOCK_EX);

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    fchmod(fd, stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);

    int error = 0;
    bool written = false;
    if (fault == WriteFault::DiskFull) {
        writeAll(fd, content.substr(0, content.size() / 2));
        error = ENOSPC;
    } else {
        written = writeAll(fd, content) && fsync(fd) == 0;
        if (!written) error = errno;
    }
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (fault == WriteFault::CrashBeforeRename) return failWith(EIO, why);  // the temporary file stays, as after a crash
    if (written && fault == WriteFault::RenameFails) {
        written = false;
        error = EACCES;
    }
    if (written && rename(temp.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(temp.c_str());
        return failWith(error, why);
    }
    syncFolder(target.parent_path());
    return true;
}

std::vector<std::string> removeStaleTemporaryFiles(const std::string& folder) {
    std::vector<std::string> removed;
    std::error_code error;
    fs::directory_iterator it(nativePath(folder), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!isGameTemporaryName(name)) continue;
        const int fd = open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        // Still locked: another running copy of the game is writing it.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && unlink(it->path().c_str()) == 0) removed.push_back(name);
        close(fd);
    }
    return removed;
}

bool renameFile(const std::string& from, const std::string& to) {
    const fs::path source(nativePath(from)), target(nativePath(to));
    // Refused by the file system itself when the name is taken, even by a link
    // to nothing; the check before is for file systems without that flag.
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return false;
        struct stat taken {};
        if (lstat(target.c_str(), &taken) == 0 || rename(source.c_str(), target.c_str()) != 0) return false;
    }
    syncFolder(target.parent_path());
    return true;
}

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// The entry of `folder` whose name matches `name` without regard to case; the
// smallest such name when several do, so that the choice never depends on the
// order of the listing.
std::string matchInFolder(const fs::path& folder, const std::string& name) {
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
    std::string best;
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (equalIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    return best;
}

}  // namespace

std::string findPathIgnoringCase(const std::string& path) {
    const std::string native = nativePath(path);
    if (native.empty() || fileType(native) != FileType::None) return native;

    fs::path resolved;
    for (const fs::path& part : fs::path(native)) {
        const std::string name = part.string();
        fs::path exact = resolved / part;
        if (name.empty() || name == "/" || name == "." || name == ".." ||
            fileType(exact.string()) != FileType::None) {
            resolved = exact;
            continue;
        }
        const std::string match = matchInFolder(resolved, name);
        if (match.empty()) return native;
        resolved /= match;
    }
    return resolved.string();
}

std::string appDataFolder() {
    // A relative XDG_DATA_HOME is invalid and is ignored, as the XDG rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share";
    return "";
}

std::string programFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

}  // namespace platform
