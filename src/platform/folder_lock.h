#pragma once

#include <chrono>
#include <string>

#include "platform/file_system.h"

namespace tess {

// An exclusive lock over the preferences folder, held on a lock file beside the preferences
// (flock(2), so a writer that dies releases it with its last descriptor). Two game processes on
// one folder take turns: only one writes, moves files aside or tidies temporary files at a time.
// The lock file itself is never removed; removing it would let two writers lock two files.
class FolderLock {
public:
    // Waits up to `wait` for another process's save to end; Held() says whether it did.
    FolderLock(FileSystem& files, std::string lockPath, std::chrono::milliseconds wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return file_ >= 0; }
    // Why the lock is not held, for the log.
    const std::string& Failure() const { return failure_; }

private:
    FileSystem& files_;
    int file_ = -1;
    std::string failure_;
};

}  // namespace tess
