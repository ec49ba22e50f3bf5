/*
 * Reads a capped regular file whole, writes a file through to the disk, and flushes a folder, with
 * every system call going through the given FileSystem. Reads report their outcome in a FileRead,
 * while the two writing steps return a FileFailure, or nothing on success. A caller that replaces
 * a file writes and flushes the new one first, renames it, then flushes the folder. Nothing here
 * renames or locks; that order is the caller's to keep.
 */
#include "platform/durable_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tess {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "of an unknown kind";
}

FileRead Unreadable(std::string reason) {
    return {FileRead::Outcome::Unreadable, {}, std::move(reason)};
}

std::string SystemReason(int error) {
    return std::strerror(error);
}

std::string TooLarge(std::size_t maxBytes) {
    constexpr std::size_t kMiB = 1024 * 1024;
    // A cap of 2097152 reads "2 MiB"; one of 1500 is no whole number of MiB and reads "1500
    // bytes".
    const std::string size =
        maxBytes % kMiB == 0 ? std::to_string(maxBytes / kMiB) + " MiB" : std::to_string(maxBytes) + " bytes";
    return "it is larger than " + size;
}

}  // namespace

std::string FileFailure::Describe() const {
    return step + " failed (" + SystemReason(error) + ")";
}

FileRead ReadRegularFile(FileSystem& files, const std::string& path, std::size_t maxBytes) {
    const int file = files.Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        // A missing file, or a folder on the way that is a plain file: nothing was ever saved here.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Unreadable("it cannot be opened: " + SystemReason(errno));
    }
    struct stat status {};
    FileRead read;
    // The kind and size come from the open descriptor, not the path, so they describe the very
    // file that is read below even if the name is replaced meanwhile.
    if (files.Fstat(file, status) != 0) {
        read = Unreadable("its kind cannot be read: " + SystemReason(errno));
    } else if (!S_ISREG(status.st_mode)) {
        read = Unreadable("it is not a regular file but " + KindOf(status.st_mode));
    } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        read = Unreadable(TooLarge(maxBytes));
    } else {
        read.outcome = FileRead::Outcome::Read;
        // One byte past the size is asked for, so a file that grew since fstat is read whole (up to
        // one byte past the cap, which tells a file that grew too big).
        const auto expected = static_cast<std::size_t>(status.st_size);
        // For a 10-byte file the buffer is 11: the first read can fill 10, and the next asks for 1
        // more and gets 0, the end. The extra byte also keeps an empty file's buffer from being
        // zero, which doubling could not grow.
        read.bytes.resize(expected + 1);
        std::size_t filled = 0;
        while (filled <= maxBytes) {
            if (filled == read.bytes.size()) read.bytes.resize(std::min(read.bytes.size() * 2, maxBytes + 1));
            const ssize_t count = files.Read(file, read.bytes.data() + filled, read.bytes.size() - filled);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                // This also changes the outcome, so the trimming after the loop is skipped.
                read = Unreadable("reading it failed: " + SystemReason(errno));
                break;
            }
            if (count == 0) break;
            filled += static_cast<std::size_t>(count);
        }
        if (read.outcome == FileRead::Outcome::Read) {
            read.bytes.resize(filled);
            if (filled > maxBytes) read = Unreadable(TooLarge(maxBytes));
        }
    }
    files.Close(file);
    return read;
}

std::optional<FileFailure> WriteFlushedFile(FileSystem& files, const std::string& path,
                                            std::string_view bytes) {
    // Our own temporary names only: a link planted in their place is not followed.
    const int file = files.Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return FileFailure{"creating " + path, errno};
    const auto fail = [&](std::string step) {
        // Taken first, because closing and unlinking may overwrite errno.
        const int error = errno;
        files.Close(file);
        files.Unlink(path);
        return FileFailure{std::move(step), error};
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = files.Write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno; without one the failure would carry a stale reason,
        // and retrying could loop for ever.
        if (count == 0) errno = EIO;
        if (count <= 0) return fail("writing " + path);
        written += static_cast<std::size_t>(count);
    }
    if (files.Fsync(file) != 0) return fail("flushing " + path);
    // Not routed through `fail`, which would close the descriptor a second time.
    if (files.Close(file) != 0) {
        const int error = errno;
        files.Unlink(path);
        return FileFailure{"closing " + path, error};
    }
    return std::nullopt;
}

std::optional<FileFailure> FlushFolder(FileSystem& files, const std::string& folder) {
    const int directory = files.Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return FileFailure{"opening the folder " + folder + " to flush it", errno};
    if (files.Fsync(directory) != 0) {
        const int error = errno;
        files.Close(directory);
        return FileFailure{"flushing the folder " + folder, error};
    }
    files.Close(directory);
    return std::nullopt;
}

}  // namespace tess
