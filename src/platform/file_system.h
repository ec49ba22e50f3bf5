#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace tess {

// The operating-system calls the preferences file makes, one virtual per call and with the
// calls' own contract (-1 and errno on failure), so that a test can fail any one of them at any
// point of a save and check that the old file survives. The real one is a thin pass-through;
// nothing here decides anything.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int Open(const std::string& path, int flags, mode_t mode = 0) = 0;
    virtual ssize_t Read(int file, void* bytes, size_t count) = 0;
    virtual ssize_t Write(int file, const void* bytes, size_t count) = 0;
    virtual int Fstat(int file, struct stat& status) = 0;
    virtual int Lstat(const std::string& path, struct stat& status) = 0;
    virtual int Fsync(int file) = 0;
    virtual int Close(int file) = 0;
    // flock(2): the folder's lock is held on a lock file beside the preferences.
    virtual int Flock(int file, int operation) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Link(const std::string& existing, const std::string& added) = 0;
    virtual int Unlink(const std::string& path) = 0;
};

// The process's real file system.
FileSystem& SystemFileSystem();

}  // namespace tess
