#pragma once

#include <cstddef>
#include <functional>

namespace tess {

// Runs work(0) ... work(count - 1) spread over the processor's cores (at most four threads,
// the calling one among them) and returns when every call has finished. For start-up work
// whose items are independent: rasterising sprites, synthesising sound clips. More threads
// gain little time and each one keeps memory of its own, which shows in the peak.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace tess
