/*
 * Implements the read window: pos_ is the caller's position, [start_, end_) the inner bytes held
 * in buf, and the inner stream moves only when a read or refill needs it. Read serves what the
 * window holds, passes whole windows straight to the caller, and refills the window for the rest.
 * Seek only moves pos_ unless the target leaves the window.
 */
#include "assets/buffered_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assets {

TBufferedStream::TBufferedStream(platform::StreamPtr inner, int windowSize)
    : innerStream(std::move(inner)),
      pos_(innerStream->Pos()),
      buf(static_cast<size_t>(windowSize)),
      bufPtr(buf.data()),
      bias1((windowSize / 3) * 2),
      bias2(windowSize / 3) {}

int64_t TBufferedStream::readInner(void* dest, int64_t count) {
    if (innerStream->Pos() != pos_) innerStream->Seek(pos_);
    return std::max<int64_t>(innerStream->Read(dest, count), 0);
}

int64_t TBufferedStream::Read(void* buffer, int64_t count) {
    if (count <= 0) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    const int64_t startPos = pos_;
    const bool inWindow = pos_ >= start_ && pos_ < end_;

    // Example with the window at [0, 4096): at 4000 a read of 200 copies the 96 held bytes,
    // empties the window at 4096, refills it from 4096 and copies 104 more.
    if (inWindow && end_ - pos_ >= count) {
        std::memcpy(out, bufPtr + (pos_ - start_), static_cast<size_t>(count));
        pos_ += count;
        return count;
    }
    if (inWindow) {
        const int64_t held = end_ - pos_;
        std::memcpy(out, bufPtr + (pos_ - start_), static_cast<size_t>(held));
        out += held;
        count -= held;
        pos_ = end_;
        start_ = end_;
    }

    // Whole windows go straight to the destination.
    const int64_t window = windowSize();
    while (count >= window) {
        const int64_t n = readInner(out, window);
        pos_ += n;
        start_ = end_ = pos_;
        out += n;
        count -= n;
        // A short inner read means the end was reached; the bytes read so far are returned.
        if (n < window) return pos_ - startPos;
    }

    start_ = pos_;
    const int64_t n = readInner(bufPtr, window);
    end_ = pos_ + n;
    const int64_t copied = std::min(count, n);
    std::memcpy(out, bufPtr, static_cast<size_t>(copied));
    pos_ += copied;
    return pos_ - startPos;
}

int64_t TBufferedStream::Write(const void*, int64_t) {
    throw std::runtime_error("Stream is not writeable");
}

int64_t TBufferedStream::Seek(int64_t position) {
    pos_ = std::max<int64_t>(position, 0);
    // A target equal to end_ counts as inside and needs no refill.
    if (pos_ < start_) {
        refill(std::max<int64_t>(pos_ - bias1, 0));
    } else if (pos_ > end_) {
        refill(pos_ - bias2);
    }
    return pos_;
}

void TBufferedStream::refill(int64_t from) {
    // Where the inner stream really stands: it may stop short of a target past its end.
    start_ = innerStream->Seek(from);
    end_ = start_ + std::max<int64_t>(innerStream->Read(bufPtr, windowSize()), 0);
}

platform::StreamPtr createBufferedStream(platform::StreamPtr stream, int windowSize) {
    if (!stream) return nullptr;
    if (std::dynamic_pointer_cast<TBufferedStream>(stream)) return stream;
    return std::make_shared<TBufferedStream>(std::move(stream), std::max(windowSize, 1024));
}

}  // namespace assets
