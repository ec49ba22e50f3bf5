#pragma once

#include <cerrno>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tess {

// The real file system, except that one chosen call fails with a chosen error (or every open of
// one path, for a file that is "permission denied"). It names every call it
// sees, so a test can first count the calls of a save and then fail each of them in turn.
class FaultyFileSystem final : public FileSystem {
public:
    // Fails call number `index` (0-based, counted from now); -1 fails none.
    void FailCall(int index, int error) {
        failAt_ = calls_.size() + static_cast<size_t>(index);
        failing_ = index >= 0;
        error_ = error;
    }
    // Fails every Open of `path`.
    void FailOpensOf(std::string path, int error) {
        refusedPath_ = std::move(path);
        error_ = error;
    }
    const std::vector<std::string>& Calls() const { return calls_; }
    bool Failed() const { return failed_; }

    int Open(const std::string& path, int flags, mode_t mode) override {
        if (path == refusedPath_) return Fail();
        return Next("open " + path) ? Fail() : real().Open(path, flags, mode);
    }
    ssize_t Read(int file, void* bytes, size_t count) override {
        return Next("read") ? Fail() : real().Read(file, bytes, count);
    }
    ssize_t Write(int file, const void* bytes, size_t count) override {
        return Next("write") ? Fail() : real().Write(file, bytes, count);
    }
    int Fstat(int file, struct stat& status) override {
        return Next("fstat") ? Fail() : real().Fstat(file, status);
    }
    int Lstat(const std::string& path, struct stat& status) override {
        return Next("lstat " + path) ? Fail() : real().Lstat(path, status);
    }
    int Fsync(int file) override { return Next("fsync") ? Fail() : real().Fsync(file); }
    int Close(int file) override {
        // The descriptor is closed even when the call reports a failure, as on Linux.
        const bool fail = Next("close");
        const int result = real().Close(file);
        return fail ? Fail() : result;
    }
    int Flock(int file, int operation) override {
        return Next("flock") ? Fail() : real().Flock(file, operation);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return Next("rename " + from + " " + to) ? Fail() : real().Rename(from, to);
    }
    int Link(const std::string& existing, const std::string& added) override {
        return Next("link " + existing + " " + added) ? Fail() : real().Link(existing, added);
    }
    int Unlink(const std::string& path) override {
        return Next("unlink " + path) ? Fail() : real().Unlink(path);
    }

private:
    static FileSystem& real() { return SystemFileSystem(); }
    bool Next(std::string call) {
        calls_.push_back(std::move(call));
        return failing_ && calls_.size() - 1 == failAt_;
    }
    int Fail() {
        failed_ = true;
        errno = error_;
        return -1;
    }

    std::vector<std::string> calls_;
    size_t failAt_ = 0;
    bool failing_ = false;
    bool failed_ = false;
    int error_ = EIO;
    std::string refusedPath_;
};

}  // namespace tess
