#pragma once
// A zip archive opened once per process: its file, shared by every member
// stream (each reads at its own offsets), and an index from member names to
// their directory entries, built by one walk of the directory. Names are
// matched ignoring ASCII letter case, the first entry of a name winning, as a
// search from the start of the directory would find it; names of 256 bytes
// or more are never found.

#include <memory>
#include <string>
#include <unordered_map>

#include <unzip.h>

#include "platform/shared_file.h"
#include "platform/stream.h"

namespace assets {

class ZipArchive {
public:
    // The archive at `path` (a plain path, "/" or "\" separated, matched ignoring
    // case like every archive name). The same object for every call while the
    // file stays the same; a file replaced or rewritten is read again (one
    // rewritten in place to the same size within one tick of the file system's
    // clock is not noticed: the game's archive does not change while it runs). nullptr
    // when there is no such file; a file without a readable directory has no
    // members. Safe to call from any thread.
    static std::shared_ptr<const ZipArchive> open(const std::string& path);

    // Where the member's directory entry lies; false when there is no such member.
    bool find(const std::string& member, unz64_file_pos& where) const;
    // A stream of its own over the archive file, for one zip reader.
    platform::StreamPtr reader() const { return platform::openSharedFileStream(file_); }
    size_t memberCount() const { return index_.size(); }

    // The name as the index keeps it: 'a' to 'z' folded to 'A' to 'Z'.
    static std::string foldCase(std::string name);

private:
    explicit ZipArchive(std::shared_ptr<const platform::SharedFile> file) : file_(std::move(file)) {}
    void buildIndex();

    std::shared_ptr<const platform::SharedFile> file_;
    std::unordered_map<std::string, unz64_file_pos> index_;
};

}  // namespace assets
