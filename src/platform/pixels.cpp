#include "platform/pixels.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace platform {

namespace {
// From this size on (a 256x256 picture) the pixels get their own mapping.
constexpr size_t kMappedBytes = 256 * 1024;
}  // namespace

Pixels::Pixels(size_t count) {
    if (count == 0) return;
    const size_t bytes = count * sizeof(Rgba);
    if (bytes / sizeof(Rgba) != count) throw std::bad_alloc();
    if (bytes >= kMappedBytes) {
        // Populated at once: one call instead of a fault for every page.
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<Rgba*>(memory);
        mapped_ = true;
    } else {
        data_ = static_cast<Rgba*>(std::malloc(bytes));
        if (!data_) throw std::bad_alloc();
    }
    size_ = count;
}

Pixels::Pixels(const Pixels& other) : Pixels(other.size_) {
    std::copy(other.begin(), other.end(), data_);
}

Pixels::Pixels(Pixels&& other) noexcept { swap(other); }

Pixels& Pixels::operator=(Pixels other) noexcept {
    swap(other);
    return *this;
}

Pixels::~Pixels() {
    if (!data_) return;
    if (mapped_)
        munmap(data_, size_ * sizeof(Rgba));
    else
        std::free(data_);
}

void Pixels::swap(Pixels& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(mapped_, other.mapped_);
}

}  // namespace platform
