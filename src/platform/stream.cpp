// URL dispatch to the registered stream factories, and plain file streams.

#include "platform/stream.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/load_problems.h"

namespace platform {

namespace {

std::vector<std::shared_ptr<StreamFactory>>& factories() {
    static std::vector<std::shared_ptr<StreamFactory>> list;
    return list;
}
std::mutex factoriesLock;  // pictures may be read ahead on a worker thread

// A file on disk through stdio. Reading and writing may alternate; stdio needs a
// seek between the two, which `switchTo` supplies. The position is kept here:
// the zip reader asks for it and seeks in place very often (a damaged directory
// entry makes it step through 64 KB of "extra field" four bytes at a time), and
// each of those would otherwise be a system call.
class FileStream : public Stream {
public:
    FileStream(std::FILE* file, bool readable, bool writeable)
        : file_(file), readable_(readable), writeable_(writeable) {}
    ~FileStream() override { Close(); }

    int64_t Read(void* buffer, int64_t count) override {
        if (!file_ || !readable_ || count <= 0) return 0;
        switchTo(Op::Read);
        const auto n = static_cast<int64_t>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
        pos_ += n;
        return n;
    }

    int64_t Write(const void* buffer, int64_t count) override {
        if (!file_ || !writeable_ || count <= 0) return 0;
        switchTo(Op::Write);
        const auto n = static_cast<int64_t>(std::fwrite(buffer, 1, static_cast<size_t>(count), file_));
        pos_ += n;
        return n;
    }

    int64_t Pos() override { return file_ ? pos_ : 0; }

    int64_t Size() override {
        if (!file_) return 0;
        if (lastOp_ == Op::Write) std::fflush(file_);
        struct stat info {};
        if (fstat(fileno(file_), &info) != 0) return 0;
        return static_cast<int64_t>(info.st_size);
    }

    int64_t Seek(int64_t position) override {
        if (!file_) return 0;
        const int64_t target = std::max<int64_t>(position, 0);
        if (target == pos_) return pos_;  // a later switch between reading and writing still seeks
        pos_ = fseeko(file_, static_cast<off_t>(target), SEEK_SET) == 0 ? target
                                                                       : static_cast<int64_t>(ftello(file_));
        lastOp_ = Op::None;
        return pos_;
    }

    void Flush() override {
        if (file_) std::fflush(file_);
    }

    void Close() override {
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }

private:
    enum class Op { None, Read, Write };

    void switchTo(Op op) {
        if (lastOp_ != Op::None && lastOp_ != op) fseeko(file_, 0, SEEK_CUR);
        lastOp_ = op;
    }

    std::FILE* file_;
    bool readable_;
    bool writeable_;
    Op lastOp_ = Op::None;
    int64_t pos_ = 0;  // every open mode starts at the beginning
};

}  // namespace

void registerStreamFactory(std::shared_ptr<StreamFactory> factory) {
    std::lock_guard<std::mutex> hold(factoriesLock);
    if (factory) factories().insert(factories().begin(), std::move(factory));
}

StreamPtr openStream(const std::string& url, bool readable, bool writeable) {
    const size_t sep = url.find("::");
    if (sep == std::string::npos) return openFileStream(url, readable, writeable);

    std::string proto = url.substr(0, sep);
    std::transform(proto.begin(), proto.end(), proto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string path = url.substr(sep + 2);
    // Copy: a factory may open a nested URL, and registration must not disturb this walk.
    std::vector<std::shared_ptr<StreamFactory>> candidates;
    {
        std::lock_guard<std::mutex> hold(factoriesLock);
        candidates = factories();
    }
    for (const auto& factory : candidates) {
        if (StreamPtr stream = factory->CreateStream(url, proto, path, readable, writeable)) {
            return stream;
        }
    }
    return nullptr;
}

StreamPtr readStream(const std::string& url) { return openStream(url, true, false); }

StreamPtr writeStream(const std::string& url) { return openStream(url, false, true); }

StreamPtr openFileStream(const std::string& path, bool readable, bool writeable) {
    if (!readable && !writeable) return nullptr;
    const std::string native = nativePath(path);
    if (fileType(native) == FileType::Directory) return nullptr;

    const char* mode = "rb";
    if (readable && writeable) {
        mode = fileType(native) == FileType::File ? "r+b" : "w+b";
    } else if (writeable) {
        mode = "wb";
    }
    std::FILE* file = std::fopen(native.c_str(), mode);
    if (!file) return nullptr;
    return std::make_shared<FileStream>(file, readable, writeable);
}

std::vector<uint8_t> readAll(Stream& stream) {
    std::vector<uint8_t> bytes;
    // Read what the stream says is left in one go; then on through a small
    // buffer, for a stream that holds more than it says (or does not know its
    // size). The vector grows only when more really comes, so a stream that
    // told the truth is read with one allocation and no zero-filled spare.
    const int64_t expected = stream.Size() - stream.Pos();
    if (expected > 0) {
        bytes.resize(static_cast<size_t>(expected));
        int64_t got = 0;
        while (got < expected) {
            const int64_t n = stream.Read(bytes.data() + got, expected - got);
            if (n <= 0) break;
            got += n;
        }
        bytes.resize(static_cast<size_t>(got));
        if (got < expected) return bytes;
    }
    uint8_t chunk[16 * 1024];
    for (;;) {
        const int64_t n = stream.Read(chunk, static_cast<int64_t>(sizeof chunk));
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

bool readBytesQuietly(const std::string& url, std::vector<uint8_t>& out, std::string& problem) {
    try {
        StreamPtr stream = readStream(url);
        if (!stream) {
            problem = "cannot be opened";
            return false;
        }
        out = readAll(*stream);
        stream->Close();
        return true;
    } catch (const std::exception& error) {
        out.clear();
        problem = error.what();
        return false;
    }
}

bool loadBytes(const std::string& url, std::vector<uint8_t>& out) {
    // A damaged member raises while it is read; the load reports it and gives
    // nothing, exactly as if the member were missing.
    try {
        StreamPtr stream = readStream(url);
        if (!stream) return false;
        out = readAll(*stream);
        stream->Close();
        return true;
    } catch (const std::exception& error) {
        out.clear();
        reportUnreadable(url, error.what());
        return false;
    }
}

}  // namespace platform
