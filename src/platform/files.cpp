// Files and folders on disk.

#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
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

namespace {
WriteFault nextWriteFault = WriteFault::None;
}

void injectWriteFault(WriteFault fault) { nextWriteFault = fault; }

bool writeWholeFile(const std::string& path, const std::string& content) {
    const WriteFault fault = nextWriteFault;
    nextWriteFault = WriteFault::None;
    const fs::path target(nativePath(path));
    if (target.filename().empty()) return false;
    std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;

    // Keep the permissions of the file being replaced; a new file gets the usual ones.
    struct stat old {};
    fchmod(fd, stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);

    const bool written = fault == WriteFault::DiskFull ? (writeAll(fd, content.substr(0, content.size() / 2)), false)
                                                       : writeAll(fd, content) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (fault == WriteFault::CrashBeforeRename) return false;  // the temporary file stays, as after a crash
    if (!written || !closed || fault == WriteFault::RenameFails || rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    syncFolder(target.parent_path());
    return true;
}

bool renameFile(const std::string& from, const std::string& to) {
    const fs::path source(nativePath(from)), target(nativePath(to));
    if (fileType(target.string()) != FileType::None) return false;
    if (rename(source.c_str(), target.c_str()) != 0) return false;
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
