/*
 * The allocator behind PixelArray: throws std::bad_alloc when count * size would overflow or
 * malloc fails.
 */
#include "platform/pixels.h"

#include <new>

namespace platform {

void* takeArray(size_t count, size_t size) {
    if (size != 0 && count > static_cast<size_t>(-1) / size) throw std::bad_alloc();
    void* memory = std::malloc(count * size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace platform
