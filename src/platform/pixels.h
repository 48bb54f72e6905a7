#pragma once
// The colours of a sheet. A big picture's pixels get a mapping of their own,
// so that they go back to the system the moment the sheet lets them go:
// decoded on the read-ahead worker and freed on the main thread, they would
// otherwise leave holes in the worker's heap that stay resident for good.
// Small ones come from the ordinary heap. New pixels are not zero-filled:
// whoever asks for them writes every one.
#include <cstddef>
#include <cstdint>

namespace platform {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Pixels {
public:
    Pixels() = default;
    explicit Pixels(size_t count);  // contents unspecified; throws std::bad_alloc
    Pixels(const Pixels& other);
    Pixels(Pixels&& other) noexcept;
    Pixels& operator=(Pixels other) noexcept;
    ~Pixels();

    Rgba* data() { return data_; }
    const Rgba* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Rgba& operator[](size_t i) { return data_[i]; }
    const Rgba& operator[](size_t i) const { return data_[i]; }
    Rgba* begin() { return data_; }
    Rgba* end() { return data_ + size_; }
    const Rgba* begin() const { return data_; }
    const Rgba* end() const { return data_ + size_; }
    // Gives the memory back.
    void clear() { Pixels().swap(*this); }
    void swap(Pixels& other) noexcept;

private:
    Rgba* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace platform
