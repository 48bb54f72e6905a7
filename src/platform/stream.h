#pragma once
// Byte streams and the URL dispatch that opens them.
//
// A URL is either a plain path or "proto::path"; the part before "::" chooses a
// registered factory ("zip", "buf", ...). Paths may use "\" as the game's data
// does; plain files translate it to "/" on this platform.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Raised by a stream that cannot deliver the bytes it promised (a damaged member, ...).
class StreamReadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Stream {
public:
    virtual ~Stream() = default;
    // Returns the number of bytes delivered (0 at the end).
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    virtual int64_t Pos() = 0;
    virtual int64_t Size() = 0;
    // Returns the new position.
    virtual int64_t Seek(int64_t position) = 0;
    virtual void Flush() = 0;
    virtual void Close() = 0;
};
using StreamPtr = std::shared_ptr<Stream>;

class StreamFactory {
public:
    virtual ~StreamFactory() = default;
    // Answers a URL "proto::path", or returns nullptr to let other factories try.
    virtual StreamPtr CreateStream(const std::string& url, const std::string& proto,
                                   const std::string& path, bool readable, bool writeable) = 0;
};

// Factories are asked newest first; a factory stays registered for the whole run.
void registerStreamFactory(std::shared_ptr<StreamFactory> factory);

// Opens a URL for reading (or writing). nullptr when nothing can open it.
StreamPtr openStream(const std::string& url, bool readable = true, bool writeable = false);
StreamPtr readStream(const std::string& url);
StreamPtr writeStream(const std::string& url);

// A plain file as a stream; nullptr when it cannot be opened.
StreamPtr openFileStream(const std::string& path, bool readable, bool writeable);

// Reads what is left of a stream.
std::vector<uint8_t> readAll(Stream& stream);
// Opens a URL and reads it whole; false when it cannot be opened, or when its
// bytes are damaged (reported on the console, see load_problems.h).
bool loadBytes(const std::string& url, std::vector<uint8_t>& out);
// The same without a word on the console: `problem` says what failed.
bool readBytesQuietly(const std::string& url, std::vector<uint8_t>& out, std::string& problem);

}  // namespace platform
