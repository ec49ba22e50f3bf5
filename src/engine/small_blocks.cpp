#include "engine/small_blocks.h"

#include <array>
#include <mutex>
#include <vector>

namespace tess::small_blocks {
namespace {

#ifndef TESS_SMALL_BLOCKS_FROM_HEAP
// Block sizes are multiples of this, which is also their alignment (that of the general heap).
constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kClasses = kLargestPooled / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct ThreadBlocks {
    std::array<FreeBlock*, kClasses> free{};
    char* next = nullptr;  // the unused rest of the newest chunk
    char* end = nullptr;
    bool joined = false;  // took over the blocks of an ended thread, if any, and will hand its own on
};

// Never destroyed: blocks of a thread that has ended may still be in use, or on another
// thread's lists.
thread_local ThreadBlocks blocks;

// The free lists and chunk rest of threads that have ended, for the next thread to take over: a
// tool that starts threads for every batch of games (the level tuner does, for each level) would
// otherwise keep every ended thread's chunks for good and grow by a few megabytes a thread.
// Never destroyed, as threads may still end while the program exits.
std::mutex& HandedOnMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::vector<ThreadBlocks>& HandedOn() {
    static auto* handedOn = new std::vector<ThreadBlocks>;
    return *handedOn;
}

// Hands the thread's blocks on when the thread ends. A block freed after that (by a later
// destructor of the same thread) goes to emptied lists and is lost, never shared.
struct HandOver {
    void Arm() {}
    ~HandOver() {
        ThreadBlocks& own = blocks;
        {
            const std::lock_guard lock(HandedOnMutex());
            HandedOn().push_back(own);
        }
        own = ThreadBlocks{};
        own.joined = true;
    }
};
thread_local HandOver handOver;

void Join(ThreadBlocks& own) {
    own.joined = true;
    handOver.Arm();  // makes the thread's HandOver, so that its end hands the blocks on
    const std::lock_guard lock(HandedOnMutex());
    if (HandedOn().empty()) return;
    own = HandedOn().back();
    own.joined = true;
    HandedOn().pop_back();
}

ThreadBlocks& Own() {
    ThreadBlocks& own = blocks;
    if (!own.joined) [[unlikely]]
        Join(own);
    return own;
}

std::size_t ClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kGrain;
}
#endif

}  // namespace

void* Allocate(std::size_t bytes) {
#ifdef TESS_SMALL_BLOCKS_FROM_HEAP
    return ::operator new(bytes);
#else
    if (bytes > kLargestPooled) return ::operator new(bytes);
    const std::size_t sizeClass = ClassOf(bytes);
    ThreadBlocks& own = Own();
    if (FreeBlock* block = own.free[sizeClass]) {
        own.free[sizeClass] = block->next;
        return block;
    }
    const std::size_t size = (sizeClass + 1) * kGrain;
    if (static_cast<std::size_t>(own.end - own.next) < size) {
        // What is left of the old chunk is too small for this class: it stays unused.
        own.next = static_cast<char*>(::operator new(kChunkBytes));
        own.end = own.next + kChunkBytes;
    }
    void* block = own.next;
    own.next += size;
    return block;
#endif
}

void Free(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
#ifdef TESS_SMALL_BLOCKS_FROM_HEAP
    (void)bytes;
    ::operator delete(block);
#else
    if (bytes > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(bytes);
    ThreadBlocks& own = Own();
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = own.free[sizeClass];
    own.free[sizeClass] = freed;
#endif
}

}  // namespace tess::small_blocks
