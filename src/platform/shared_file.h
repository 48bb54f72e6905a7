#pragma once
// A plain file opened once and read from many streams at once. Every stream
// keeps its own position and reads at an offset (pread), so streams on
// different threads never disturb one another and share no mutable state.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/stream.h"

namespace platform {

// Who a file on disk is: a file replaced or rewritten under the same name is
// another file.
struct FileIdentity {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};
// False when the path names no regular file.
bool identifyFile(const std::string& path, FileIdentity& out);

class SharedFile {
public:
    // nullptr when the file cannot be opened for reading.
    static std::shared_ptr<SharedFile> open(const std::string& path);
    ~SharedFile();
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    const FileIdentity& identity() const { return identity_; }
    int64_t size() const { return identity_.size; }
    // Up to `count` bytes at `offset`; fewer at the end of the file, -1 on an error.
    int64_t readAt(void* buffer, int64_t count, int64_t offset) const;

private:
    SharedFile(int fd, FileIdentity identity) : fd_(fd), identity_(identity) {}
    int fd_;
    FileIdentity identity_;
};

// A read-only stream of its own over a shared file, with a small read window
// so that the many short reads of a zip reader cost no system call each.
StreamPtr openSharedFileStream(std::shared_ptr<const SharedFile> file);

}  // namespace platform
