#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TESS_SMALL_BLOCKS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESS_SMALL_BLOCKS_FROM_HEAP 1
#endif
#endif

namespace tess {

// Memory for the engine's many small objects: nodes, components and the lists that hold a node's
// children and components. A board alone makes a few thousand of them when a game starts and
// frees them all when it closes, and the general heap spends more on that than the game spends on
// the objects. Here a block of one size class comes from a free list of its own thread, refilled
// from large chunks, so taking or giving back a block is a few instructions. A block given back
// waits for the next object of its class on the thread that frees it, and a block may be freed on
// another thread than the one that took it. Chunks are never returned: the threads together keep
// the most they ever had in use at once (a few megabytes a game played side by side), since a
// thread that ends hands its free blocks on to the next thread that starts.
//
// Builds with the address sanitizer take every block from the general heap, so that it still sees
// each object's use after free and every leak.
namespace small_blocks {

// Blocks up to this size come from the free lists; larger ones from the general heap.
inline constexpr std::size_t kLargestPooled = 512;
#ifdef TESS_SMALL_BLOCKS_FROM_HEAP
inline constexpr bool kPooled = false;
#else
inline constexpr bool kPooled = true;
#endif

void* Allocate(std::size_t bytes);
// `bytes` is the size asked for when the block was taken.
void Free(void* block, std::size_t bytes) noexcept;

}  // namespace small_blocks

// A standard allocator over small_blocks, for the containers of the engine's small objects.
template <class T>
struct SmallBlockAllocator {
    using value_type = T;
    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(small_blocks::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { small_blocks::Free(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const noexcept {
        return true;
    }
};

// The class-specific allocation of a type whose objects come from small_blocks (and of its
// subclasses: a polymorphic base with a virtual destructor is given back each object's own size).
#define TESS_SMALL_BLOCK_ALLOCATED                                         \
    static void* operator new(std::size_t bytes) {                         \
        return ::tess::small_blocks::Allocate(bytes);                      \
    }                                                                      \
    static void operator delete(void* block, std::size_t bytes) noexcept { \
        ::tess::small_blocks::Free(block, bytes);                          \
    }

}  // namespace tess
