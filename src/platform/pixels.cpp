#include "platform/pixels.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace platform {

namespace mapped {

namespace {
// From this size on (a 256x256 picture's colours) an array gets its own mapping.
constexpr size_t kMappedBytes = 256 * 1024;
}  // namespace

void* take(size_t bytes, bool& isMapped) {
    isMapped = bytes >= kMappedBytes;
    if (isMapped) {
        // Populated at once: one call instead of a fault for every page.
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return memory;
    }
    void* memory = std::malloc(bytes);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void give(void* memory, size_t bytes, bool isMapped) {
    if (isMapped)
        munmap(memory, bytes);
    else
        std::free(memory);
}

}  // namespace mapped

template <typename T>
size_t MappedArray<T>::bytesFor(size_t count) {
    if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return count * sizeof(T);
}

template class MappedArray<Rgba>;
template class MappedArray<uint8_t>;

}  // namespace platform
