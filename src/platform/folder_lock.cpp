/*
 * Takes an exclusive flock in the constructor and gives it up in the destructor, so the lock lasts
 * as long as the object. Construction doesn't throw on a lock failure but leaves a reason behind,
 * so callers must ask whether the lock is held before touching the folder.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace tess {

namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(2);

}  // namespace

FolderLock::FolderLock(FileSystem& files, std::string lockPath, std::chrono::milliseconds wait)
    : files_(files) {
    // O_NONBLOCK: something other than a plain file in the lock's place must not hang the game.
    const int file = files_.Open(lockPath, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (file < 0) {
        failure_ = "opening the lock file " + lockPath + " failed (" + std::strerror(errno) + ")";
        return;
    }
    // Checks the opened descriptor, not the path, so the file examined is the one that gets
    // locked.
    struct stat status {};
    if (files_.Fstat(file, status) != 0 || !S_ISREG(status.st_mode)) {
        failure_ = "the lock file " + lockPath + " is not a regular file";
        files_.Close(file);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (files_.Flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Copied at once, because the calls below may overwrite errno.
        const int error = errno;
        if (error == EINTR) continue;
        // The deadline is looked at only after a failed try, so a wait of zero still makes one
        // attempt.
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            failure_ = error == EWOULDBLOCK
                           ? "another game process held the lock " + lockPath + " for too long"
                           : "locking " + lockPath + " failed (" + std::strerror(error) + ")";
            files_.Close(file);
            return;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    file_ = file;
}

FolderLock::~FolderLock() {
    // Closing the last descriptor releases the lock.
    if (file_ >= 0) files_.Close(file_);
}

}  // namespace tess
