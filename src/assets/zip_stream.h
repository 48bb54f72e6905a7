#pragma once
// One member of a zip archive as a read-only stream. A member can only be
// inflated forwards: seeking back starts it again from its first byte.

#include <cstdint>
#include <string>

#include <unzip.h>

#include "assets/zlib_file_funcs.h"
#include "platform/stream.h"

namespace assets {

// A member whose bytes cannot be inflated; the message names the library's result.
class TZipStreamReadException : public platform::StreamReadException {
public:
    explicit TZipStreamReadException(const std::string& message)
        : platform::StreamReadException(message), msg(message) {}
    std::string msg;
};

class TZipStream : public platform::Stream {
public:
    TZipStream() = default;
    TZipStream(const TZipStream&) = delete;
    TZipStream& operator=(const TZipStream&) = delete;
    ~TZipStream() override;

    // Opens member `zipPath` of the archive read through `stream`, whose path
    // was `zipFile`. False when the archive or the member cannot be opened.
    bool Open_(const std::string& zipFile, const std::string& zipPath, platform::StreamPtr stream);
    // The same for a member whose directory entry is known (from the archive's
    // index): it is reached directly, without a search through the directory.
    bool Open_(const std::string& zipFile, const std::string& zipPath, platform::StreamPtr stream,
               const unz64_file_pos& entry);

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;  // raises: read-only
    int64_t Pos() override { return pos_; }
    int64_t Size() override { return size_; }
    int64_t Seek(int64_t position) override;
    void Flush() override {}
    void Close() override;

    // Raises TZipStreamReadException for the library's error results; returns
    // every other result as it is.
    static int CheckZLibError(int result);

    platform::StreamPtr innerStream;
    unzFile unzfile = nullptr;
    TZLibFileFuncDef ioFileFuncDef;
    int64_t size_ = 0;
    int64_t pos_ = 0;
    std::string zipUrl;

private:
    // Opens the archive through the library; then `locate` finds the member.
    template <typename Locate>
    bool openWith(const std::string& zipFile, platform::StreamPtr stream, Locate locate);
    bool OpenCurrentFile_();
    void DiscardBytes_(int64_t count);
    // The bytes delivered must match the member's checksum once its end is reached.
    void checkMemberEnd(int64_t asked, int64_t delivered);

    uLong crcExpected_ = 0;
    uLong crcRead_ = 0;
};

}  // namespace assets
