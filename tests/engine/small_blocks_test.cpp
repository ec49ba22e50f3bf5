// The small-block heap of nodes and components: blocks of every size class are aligned and do not
// overlap, a freed block serves the next object of its class, large ones come from the general
// heap, a block freed on another thread than the one that took it stays good to use, and an
// ended thread's blocks serve the next thread.
#include "engine/small_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace tess {
namespace {

TEST(SmallBlocksTest, BlocksOfEverySizeAreAlignedApartAndKeepTheirBytes) {
    struct Taken {
        unsigned char* block;
        std::size_t bytes;
    };
    std::vector<Taken> taken;
    // Every size up to past the largest pooled one, twice, so that chunks fill and new ones start.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t bytes = 1; bytes <= small_blocks::kLargestPooled + 64; bytes += 7) {
            auto* block = static_cast<unsigned char*>(small_blocks::Allocate(bytes));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << bytes;
            std::memset(block, static_cast<int>(taken.size() % 251), bytes);
            taken.push_back({block, bytes});
        }
    }
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
    for (const Taken& t : taken)
        spans.emplace_back(reinterpret_cast<std::uintptr_t>(t.block),
                           reinterpret_cast<std::uintptr_t>(t.block) + t.bytes);
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        EXPECT_LE(spans[i - 1].second, spans[i].first) << "overlap";
    for (std::size_t i = 0; i < taken.size(); ++i) {
        for (std::size_t k = 0; k < taken[i].bytes; ++k) ASSERT_EQ(taken[i].block[k], i % 251) << i;
        small_blocks::Free(taken[i].block, taken[i].bytes);
    }
}

TEST(SmallBlocksTest, AFreedBlockIsTakenAgainAndOneFreedElsewhereStaysUsable) {
    void* first = small_blocks::Allocate(40);
    small_blocks::Free(first, 40);
    void* again = small_blocks::Allocate(33);  // the same size class
    if (small_blocks::kPooled) {
        EXPECT_EQ(again, first);
    }
    // Given back on another thread: it waits there, and this thread's next blocks are new.
    std::thread([again] { small_blocks::Free(again, 33); }).join();
    auto* fresh = static_cast<char*>(small_blocks::Allocate(40));
    std::memset(fresh, 1, 40);
    small_blocks::Free(fresh, 40);
    small_blocks::Free(nullptr, 40);
}

// Tools start threads for every batch of games: the blocks a thread freed must serve the threads
// after it, or memory grows with every batch.
TEST(SmallBlocksTest, AThreadThatEndsHandsItsFreedBlocksToTheNextThread) {
    if (!small_blocks::kPooled) GTEST_SKIP() << "blocks come from the general heap in this build";
    constexpr std::size_t kBytes = 200;
    constexpr int kBlocks = 1000;  // more than one chunk's worth
    std::vector<void*> freedByFirst;
    std::thread([&] {
        for (int i = 0; i < kBlocks; ++i) freedByFirst.push_back(small_blocks::Allocate(kBytes));
        for (void* block : freedByFirst) small_blocks::Free(block, kBytes);
    }).join();
    std::vector<void*> takenBySecond;
    std::thread([&] {
        for (int i = 0; i < kBlocks; ++i) takenBySecond.push_back(small_blocks::Allocate(kBytes));
        for (void* block : takenBySecond) small_blocks::Free(block, kBytes);
    }).join();
    std::sort(freedByFirst.begin(), freedByFirst.end());
    std::sort(takenBySecond.begin(), takenBySecond.end());
    EXPECT_EQ(takenBySecond, freedByFirst);
}

}  // namespace
}  // namespace tess
