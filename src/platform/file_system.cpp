/*
 * Implements the file-system interface by handing each call straight to the POSIX function of the
 * same purpose, changing neither the result nor errno. The implementing class is private to this
 * file, so other code reaches it only through the accessor at the end, as a reference to the
 * interface.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tess {

namespace {

class PosixFileSystem final : public FileSystem {
public:
    int Open(const std::string& path, int flags, mode_t mode) override {
        return ::open(path.c_str(), flags, mode);
    }
    ssize_t Read(int file, void* bytes, size_t count) override { return ::read(file, bytes, count); }
    ssize_t Write(int file, const void* bytes, size_t count) override { return ::write(file, bytes, count); }
    int Fstat(int file, struct stat& status) override { return ::fstat(file, &status); }
    int Lstat(const std::string& path, struct stat& status) override {
        return ::lstat(path.c_str(), &status);
    }
    int Fsync(int file) override { return ::fsync(file); }
    int Close(int file) override { return ::close(file); }
    int Flock(int file, int operation) override { return ::flock(file, operation); }
    int Rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str());
    }
    int Link(const std::string& existing, const std::string& added) override {
        return ::link(existing.c_str(), added.c_str());
    }
    int Unlink(const std::string& path) override { return ::unlink(path.c_str()); }
};

}  // namespace

FileSystem& SystemFileSystem() {
    // Built on the first call and shared by later callers. The object has no fields of its own, so
    // sharing it adds no state to guard; callers get a reference and must not delete it.
    static PosixFileSystem system;
    return system;
}

}  // namespace tess
