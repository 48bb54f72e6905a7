#pragma once
// The colours and the alpha of a sheet. A big array gets a memory mapping of
// its own, so that it goes back to the system the moment the sheet lets it
// go: decoded on the read-ahead worker and freed on the main thread, it would
// otherwise leave holes in the worker's heap that stay resident for good.
// Small ones come from the ordinary heap. New elements are not initialised:
// whoever asks for them writes every one.
#include <cstddef>
#include <cstdint>
#include <utility>

namespace platform {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

namespace mapped {
// Memory for `bytes`; sets `isMapped` to how it was had. Throws std::bad_alloc.
void* take(size_t bytes, bool& isMapped);
void give(void* memory, size_t bytes, bool isMapped);
}  // namespace mapped

template <typename T>
class MappedArray {
public:
    MappedArray() = default;
    explicit MappedArray(size_t count) : size_(count) {
        if (count != 0) data_ = static_cast<T*>(mapped::take(bytesFor(count), mapped_));
    }
    MappedArray(const MappedArray& other) : MappedArray(other.size_) {
        for (size_t i = 0; i < size_; ++i) data_[i] = other.data_[i];
    }
    MappedArray(MappedArray&& other) noexcept { swap(other); }
    MappedArray& operator=(MappedArray other) noexcept {
        swap(other);
        return *this;
    }
    ~MappedArray() {
        if (data_) mapped::give(data_, size_ * sizeof(T), mapped_);
    }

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
    void clear() { MappedArray().swap(*this); }
    void swap(MappedArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(mapped_, other.mapped_);
    }

private:
    static size_t bytesFor(size_t count);

    T* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
};

using Pixels = MappedArray<Rgba>;
using AlphaBytes = MappedArray<uint8_t>;

}  // namespace platform
