#include "assets/zip_archive.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "assets/zlib_file_funcs.h"
#include "platform/files.h"

namespace assets {

namespace {

// The zip library never finds a name this long (its limit for a searched name).
constexpr size_t kLongestName = 255;

struct Opened {
    platform::FileIdentity identity;
    std::shared_ptr<const ZipArchive> archive;
    uint64_t lastUse = 0;
};

// The game reads one archive; a few are kept so that a program opening many
// (the tests, the tool) does not hold a file open for each.
constexpr size_t kKeptArchives = 4;

std::mutex openedLock;
std::map<std::string, Opened> opened;  // by absolute path as found on disk
uint64_t useCounter = 0;

void forgetLeastRecent() {
    while (opened.size() > kKeptArchives) {
        auto oldest = opened.begin();
        for (auto it = opened.begin(); it != opened.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        opened.erase(oldest);
    }
}

}  // namespace

std::string ZipArchive::foldCase(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

std::shared_ptr<const ZipArchive> ZipArchive::open(const std::string& path) {
    const std::string found = platform::findPathIgnoringCase(platform::nativePath(path));
    std::error_code error;
    const std::string key = std::filesystem::absolute(found, error).lexically_normal().string();
    platform::FileIdentity identity;
    if (error || !platform::identifyFile(key, identity)) return nullptr;

    std::lock_guard<std::mutex> hold(openedLock);
    if (auto it = opened.find(key); it != opened.end() && it->second.identity == identity) {
        it->second.lastUse = ++useCounter;
        return it->second.archive;
    }
    auto file = platform::SharedFile::open(key);
    if (!file) return nullptr;
    std::shared_ptr<ZipArchive> archive(new ZipArchive(file));
    archive->buildIndex();
    opened[key] = Opened{file->identity(), archive, ++useCounter};
    forgetLeastRecent();
    return archive;
}

void ZipArchive::buildIndex() {
    platform::StreamPtr stream = reader();
    TZLibFileFuncDef funcs = makeStreamFileFuncs(stream.get());
    zlib_filefunc64_def library = funcs.toLibrary();
    unzFile zip = unzOpen2_64("", &library);
    if (!zip) return;  // not a zip archive: it has no members
    // A damaged entry ends the walk: the members before it are still found,
    // those after it are not, as a search from the start would have it.
    std::vector<char> name(65536 + 1);
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        if (info.size_filename > kLongestName) continue;
        unz64_file_pos where{};
        if (unzGetFilePos64(zip, &where) != UNZ_OK) break;
        // The library compares names as C strings: a name ends at its first zero byte.
        index_.emplace(foldCase(std::string(name.data(), strnlen(name.data(), info.size_filename))), where);
    }
    unzClose(zip);
}

bool ZipArchive::find(const std::string& member, unz64_file_pos& where) const {
    if (member.size() > kLongestName) return false;
    const auto it = index_.find(foldCase(member));
    if (it == index_.end()) return false;
    where = it->second;
    return true;
}

}  // namespace assets
