/*
 * Shares a counted loop between the calling thread and its helpers, which all take indices from
 * one atomic counter until it reaches the count.
 */
#include "platform/sdl_parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tess {

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    constexpr size_t kMaxThreads = 4;
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    const size_t threads = std::min({kMaxThreads, cores, count});
    std::atomic<size_t> next{0};
    auto drain = [&] {
        // Each increment hands out a different index, so no item runs twice.
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < threads; ++i) helpers.emplace_back(drain);
    drain();
    for (auto& helper : helpers) helper.join();
}

}  // namespace tess
