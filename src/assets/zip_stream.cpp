/*
 * Reads one zip member through the zip library over a stream handed in, whose callbacks come from
 * makeStreamFileFuncs. Opening finds the member by name or by a saved directory position, then
 * records its size and expected checksum. Read inflates, keeps a running CRC and raises
 * TZipStreamReadException on library errors, early ends and checksum mismatches. Seek forward
 * reads and drops bytes; Seek backward reopens the member and inflates from its start.
 * raisePendingError follows the opening, reading and closing calls.
 */
#include "assets/zip_stream.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <zlib.h>

namespace assets {

namespace {

// Receives the bytes a forward seek skips; shared by the member streams of one
// thread (pictures may be read ahead on another).
thread_local std::array<uint8_t, 1024> discardBuffer;

// The library's default name comparison, which ignores ASCII letter case.
constexpr int kIgnoreCase = 2;

}  // namespace

TZipStream::~TZipStream() {
    try {
        Close();
    } catch (...) {
        // A destructor must not throw; the member is released either way.
    }
}

template <typename Locate>
bool TZipStream::openWith(const std::string& zipFile, platform::StreamPtr stream, Locate locate) {
    // Any member already open is closed first, so one object can be opened again.
    Close();
    zipUrl = zipFile;
    innerStream = std::move(stream);
    if (!innerStream) return false;
    ioFileFuncDef = makeStreamFileFuncs(innerStream.get());

    zlib_filefunc64_def funcs = ioFileFuncDef.toLibrary();
    unzfile = unzOpen2_64(zipUrl.c_str(), &funcs);
    ioFileFuncDef.raisePendingError();
    if (!unzfile) return false;

    const bool found = locate();
    ioFileFuncDef.raisePendingError();
    // On failure Close leaves unzfile null, so later reads return 0 and Seek returns pos_
    // unchanged.
    if (!found || !OpenCurrentFile_()) {
        Close();
        return false;
    }
    return true;
}

bool TZipStream::Open_(const std::string& zipFile, const std::string& zipPath,
                       platform::StreamPtr stream) {
    return openWith(zipFile, std::move(stream),
                    [&] { return unzLocateFile(unzfile, zipPath.c_str(), kIgnoreCase) == UNZ_OK; });
}

bool TZipStream::Open_(const std::string& zipFile, const std::string& /*zipPath*/,
                       platform::StreamPtr stream, const unz64_file_pos& entry) {
    return openWith(zipFile, std::move(stream), [&] {
        unz64_file_pos where = entry;
        return unzGoToFilePos64(unzfile, &where) == UNZ_OK;
    });
}

bool TZipStream::OpenCurrentFile_() {
    const int result = unzOpenCurrentFile(unzfile);
    ioFileFuncDef.raisePendingError();
    if (result != UNZ_OK) return false;

    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(unzfile, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        unzCloseCurrentFile(unzfile);
        return false;
    }
    // The checksum starts from zlib's initial value and covers every byte read since this open;
    // forward seeks read through what they skip, so it stays complete, and a backward seek
    // restarts it here.
    size_ = static_cast<int64_t>(info.uncompressed_size);
    pos_ = 0;
    crcExpected_ = info.crc;
    crcRead_ = crc32(0L, Z_NULL, 0);
    return true;
}

// The zlib codes -1 to -6 become exceptions; anything else, including the zip library's other
// negative codes, comes back for Read to judge.
int TZipStream::CheckZLibError(int result) {
    switch (result) {
        case -1: throw TZipStreamReadException("Zip file error");
        case -2: throw TZipStreamReadException("Zip stream error");
        case -3: throw TZipStreamReadException("Zip data error");
        case -4: throw TZipStreamReadException("Zip memory error");
        case -5: throw TZipStreamReadException("Zip buffer error");
        case -6: throw TZipStreamReadException("Zip version error");
        default: return result;
    }
}

int64_t TZipStream::Read(void* buffer, int64_t count) {
    if (!unzfile || count <= 0) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    int64_t delivered = 0;
    while (delivered < count) {
        // Chunks are capped at 2^30 bytes so each fits the unsigned count and the int result; a 3
        // GiB request takes three calls.
        const auto chunk = static_cast<unsigned>(std::min<int64_t>(count - delivered, 1 << 30));
        const int n = CheckZLibError(unzReadCurrentFile(unzfile, out + delivered, chunk));
        ioFileFuncDef.raisePendingError();
        // The library's other errors (a damaged archive, ...) must not pass as a count.
        if (n < 0) throw TZipStreamReadException("Zip error " + std::to_string(n));
        if (n == 0) break;
        crcRead_ = crc32(crcRead_, out + delivered, static_cast<uInt>(n));
        delivered += n;
        pos_ += n;
        if (static_cast<unsigned>(n) < chunk) break;
    }
    checkMemberEnd(count, delivered);
    return delivered;
}

void TZipStream::checkMemberEnd(int64_t asked, int64_t delivered) {
    // The inflated data ended before the size the archive promised.
    if (delivered < asked && pos_ < size_) throw TZipStreamReadException("Zip data error");
    if (delivered > 0 && pos_ == size_ && crcRead_ != crcExpected_) {
        throw TZipStreamReadException("Zip checksum error");
    }
}

int64_t TZipStream::Write(const void*, int64_t) { throw std::runtime_error("Stream is not writeable"); }

int64_t TZipStream::Seek(int64_t position) {
    if (!unzfile) return pos_;
    position = std::max<int64_t>(position, 0);
    if (position == pos_) return pos_;
    // Example: at 5000, Seek(1000) reopens the member and discards 1000 bytes; a target past the
    // end stops where the data ends.
    if (position < pos_) {
        unzCloseCurrentFile(unzfile);
        if (!OpenCurrentFile_()) throw TZipStreamReadException("Zip file error");
    }
    DiscardBytes_(position - pos_);
    return Pos();
}

void TZipStream::DiscardBytes_(int64_t count) {
    while (count > 0) {
        const int64_t step = std::min<int64_t>(count, static_cast<int64_t>(discardBuffer.size()));
        const int64_t n = Read(discardBuffer.data(), step);
        if (n <= 0) break;  // the end of the member
        count -= n;
    }
}

void TZipStream::Close() {
    if (!unzfile) return;
    unzCloseCurrentFile(unzfile);
    unzClose(unzfile);  // closes the archive stream through the callbacks
    unzfile = nullptr;
    ioFileFuncDef.raisePendingError();
}

}  // namespace assets
