/*
 * SharedFile opens a regular file read-only once, records its identity from fstat, and serves
 * reads at explicit offsets through pread, so it holds no position. Each SharedFileStream keeps
 * its own position and 4096-byte window and holds the file through a shared_ptr, so the descriptor
 * stays open until its last holder lets go. identifyFile gives the same identity from a path
 * without opening it.
 */
#include "platform/shared_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

FileIdentity identityOf(const struct stat& info) {
    FileIdentity id;
    id.device = static_cast<uint64_t>(info.st_dev);
    id.inode = static_cast<uint64_t>(info.st_ino);
    id.size = static_cast<int64_t>(info.st_size);
    // Nanoseconds, so two writes within one second can still give different identities.
    id.modifiedNs = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return id;
}

// Small reads (a zip reader's headers) are served from the window; reads of a
// window or more go straight to the destination.
constexpr int64_t kWindow = 4096;

class SharedFileStream : public Stream {
public:
    explicit SharedFileStream(std::shared_ptr<const SharedFile> file) : file_(std::move(file)) {}

    int64_t Read(void* buffer, int64_t count) override {
        // Past the end there is nothing to read; a damaged archive's reader may
        // ask thousands of times, so no call reaches the system for it.
        if (!file_ || count <= 0 || pos_ >= file_->size()) return 0;
        auto* out = static_cast<uint8_t*>(buffer);
        int64_t delivered = 0;
        // Bytes the window holds go first: with window 0..4096, pos 4000 and count 200, 96 are
        // copied here and 104 from a refill at 4096.
        if (pos_ >= start_ && pos_ < end_) {
            const int64_t n = std::min(count, end_ - pos_);
            std::memcpy(out, window_.data() + (pos_ - start_), static_cast<size_t>(n));
            delivered = n;
            pos_ += n;
        }
        if (delivered == count) return delivered;
        const int64_t left = count - delivered;
        // A remainder of a window or more bypasses the window, which keeps its old contents.
        if (left >= kWindow) {
            const int64_t n = file_->readAt(out + delivered, left, pos_);
            if (n > 0) {
                pos_ += n;
                delivered += n;
            }
            return delivered;
        }
        // The refill starts at pos_; a failed read (-1) leaves an empty window, so nothing more is
        // copied.
        window_.resize(kWindow);
        const int64_t n = file_->readAt(window_.data(), kWindow, pos_);
        start_ = pos_;
        end_ = pos_ + std::max<int64_t>(n, 0);
        const int64_t copied = std::min(left, end_ - pos_);
        std::memcpy(out + delivered, window_.data(), static_cast<size_t>(copied));
        pos_ += copied;
        return delivered + copied;
    }

    int64_t Write(const void*, int64_t) override { throw std::runtime_error("Stream is not writeable"); }
    int64_t Pos() override { return pos_; }
    int64_t Size() override { return file_ ? file_->size() : 0; }
    int64_t Seek(int64_t position) override {
        // Past the end is allowed, as for any file: reading there gives nothing.
        pos_ = std::max<int64_t>(position, 0);
        return pos_;
    }
    void Flush() override {}
    // Read and Size give 0 once the pointer is dropped.
    void Close() override { file_.reset(); }

private:
    std::shared_ptr<const SharedFile> file_;
    int64_t pos_ = 0;
    int64_t start_ = 0, end_ = 0;  // file positions of the bytes held in the window
    std::vector<uint8_t> window_;
};

}  // namespace

bool identifyFile(const std::string& path, FileIdentity& out) {
    struct stat info {};
    if (stat(nativePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    out = identityOf(info);
    return true;
}

std::shared_ptr<SharedFile> SharedFile::open(const std::string& path) {
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(nativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // The identity comes from the open descriptor, so it describes the file actually read even if
    // the path is replaced afterwards.
    return std::shared_ptr<SharedFile>(new SharedFile(fd, identityOf(info)));
}

SharedFile::~SharedFile() { ::close(fd_); }

int64_t SharedFile::readAt(void* buffer, int64_t count, int64_t offset) const {
    auto* out = static_cast<uint8_t*>(buffer);
    int64_t done = 0;
    while (done < count) {
        // pread may return fewer bytes than asked, so the loop asks again from offset + done.
        const ssize_t n = ::pread(fd_, out + done, static_cast<size_t>(count - done), static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        // An error after some bytes returns those bytes; only an error with none gives -1.
        if (n < 0) return done > 0 ? done : -1;
        // End of file: a short count, not an error.
        if (n == 0) break;
        done += n;
    }
    return done;
}

StreamPtr openSharedFileStream(std::shared_ptr<const SharedFile> file) {
    if (!file) return nullptr;
    return std::make_shared<SharedFileStream>(std::move(file));
}

}  // namespace platform
