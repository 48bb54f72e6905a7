#pragma once
// A read window over another stream: small reads are served from the window,
// large ones go straight to the destination, and a seek that stays inside the
// window costs nothing. Made for zip members, where every inner seek backwards
// means inflating again from the start.

#include <cstdint>
#include <vector>

#include "platform/stream.h"

namespace assets {

class TBufferedStream : public platform::Stream {
public:
    TBufferedStream(platform::StreamPtr inner, int windowSize);

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;  // raises: read-only
    int64_t Pos() override { return pos_; }
    int64_t Size() override { return innerStream->Size(); }
    int64_t Seek(int64_t position) override;
    void Flush() override { innerStream->Flush(); }
    void Close() override { innerStream->Close(); }

    platform::StreamPtr innerStream;
    int64_t pos_ = 0;
    int64_t start_ = 0;  // inner position of buf[0]
    int64_t end_ = 0;    // inner position just past the last byte held
    std::vector<uint8_t> buf;
    uint8_t* bufPtr = nullptr;
    int64_t bias1 = 0;  // a backward refill puts the target two thirds into the window
    int64_t bias2 = 0;  // a forward refill puts it one third in

private:
    int64_t windowSize() const { return static_cast<int64_t>(buf.size()); }
    // Reads from the inner stream at pos_, which is where the inner stream stands
    // unless the window was moved without reading (the very first seek).
    int64_t readInner(void* dest, int64_t count);
    void refill(int64_t from);
};

// Wraps `stream` in a window of `windowSize` bytes (at least 1024). A stream that
// is already buffered is returned as it is; nullptr stays nullptr.
platform::StreamPtr createBufferedStream(platform::StreamPtr stream, int windowSize = 4096);

}  // namespace assets
