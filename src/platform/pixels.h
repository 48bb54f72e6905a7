#pragma once
// The colours and the alpha of a sheet: plain arrays whose new elements are
// not initialised, because whoever asks for them writes every one (a vector
// would first fill a full-screen picture's 4 MB with zeros).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace platform {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Memory for `count` elements of `size` bytes; throws std::bad_alloc.
void* takeArray(size_t count, size_t size);

template <typename T>
class PixelArray {
public:
    PixelArray() = default;
    explicit PixelArray(size_t count) : size_(count) {
        if (count != 0) data_ = static_cast<T*>(takeArray(count, sizeof(T)));
    }
    PixelArray(const PixelArray& other) : PixelArray(other.size_) {
        for (size_t i = 0; i < size_; ++i) data_[i] = other.data_[i];
    }
    PixelArray(PixelArray&& other) noexcept { swap(other); }
    PixelArray& operator=(PixelArray other) noexcept {
        swap(other);
        return *this;
    }
    ~PixelArray() { std::free(data_); }

    T* data() { return data_; }
    const T* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    // Gives the memory back.
    void clear() { PixelArray().swap(*this); }
    void swap(PixelArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
    }

private:
    T* data_ = nullptr;
    size_t size_ = 0;
};

using Pixels = PixelArray<Rgba>;
using AlphaBytes = PixelArray<uint8_t>;

}  // namespace platform
