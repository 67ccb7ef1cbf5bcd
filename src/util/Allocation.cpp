// Every allocation of the game is zero-filled. This is a safety net only: each member has its own initialiser.

#include <algorithm>
#include <cstdlib>
#include <new>

// The address sanitizer pairs every new with its delete, and brings both itself.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ALLOCATION_IS_SANITIZED
#endif
#endif

#if !defined(__SANITIZE_ADDRESS__) && !defined(ALLOCATION_IS_SANITIZED)

void* operator new(std::size_t size) {
    if (void* block = std::calloc(1, std::max<std::size_t>(size, 1)))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

#endif
