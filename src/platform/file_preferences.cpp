#include "platform/file_preferences.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/log.h"
#include "platform/durable_file.h"
#include "platform/folder_lock.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCorruptSuffix = ".corrupt-";
constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kLockSuffix = ".lock";
// Links are followed this many times before the name is taken as it is (a loop, say).
constexpr int kMaxLinkHops = 16;

fs::path WithSuffix(const fs::path& path, const char* suffix) {
    fs::path named = path;
    named += suffix;
    return named;
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool LogFailure(const fs::path& path, const std::string& what) {
    LogLine("Preferences not saved to " + path.string() + ": " + what);
    return false;
}

// A link(2) that the file system does not offer, as opposed to one that failed.
bool HardLinksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV || error == EMLINK;
}

}  // namespace

FilePreferences::FilePreferences(fs::path folder, std::string fileName, FileSystem& files) : files_(files) {
    FollowLink(std::move(folder) / fileName);
    Load();
}

bool FilePreferences::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::string FilePreferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return fallback;
}

int FilePreferences::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const auto* number = std::get_if<int>(&it->second)) return *number;
    return fallback;
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}
void FilePreferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
}
void FilePreferences::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void FilePreferences::DeleteAll() {
    values_.clear();
}

fs::path FilePreferences::BackupPath() const {
    return WithSuffix(filePath_, kBackupSuffix);
}

fs::path FilePreferences::LockPath() const {
    return WithSuffix(filePath_, kLockSuffix);
}

fs::path FilePreferences::TemporaryPath() const {
    // Unique to this writer: two processes, or two stores in one process, never share one.
    static std::atomic<unsigned> counter{0};
    return WithSuffix(filePath_, kTemporarySuffix) +=
           "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

void FilePreferences::FollowLink(const fs::path& named) {
    // The player (or a sync tool) linked the file elsewhere on purpose: the data goes where the
    // link points, and the link itself is left alone.
    fs::path path = named;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat status {};
        if (files_.Lstat(path.string(), status) != 0 || !S_ISLNK(status.st_mode)) break;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : FolderOf(path) / target;
    }
    if (path != named) {
        LogLine("Preferences file " + named.string() + " is a link; saving writes through it to " +
                path.string());
    }
    filePath_ = path;
    folder_ = FolderOf(path);
}

FilePreferences::LoadOutcome FilePreferences::LoadFile(const fs::path& path, PreferenceValues& values,
                                                       std::string& reason) {
    const FileRead read = ReadRegularFile(files_, path.string(), MaxFileBytes);
    if (read.outcome == FileRead::Outcome::Missing) return LoadOutcome::Missing;
    if (read.outcome == FileRead::Outcome::Unreadable) {
        reason = read.reason;
        return LoadOutcome::Refused;
    }
    ParsedPreferences parsed = ReadPreferencesText(read.bytes);
    if (parsed.refusal) {
        reason = *parsed.refusal;
        return LoadOutcome::Refused;
    }
    for (const DroppedPreference& dropped : parsed.dropped) {
        LogLine("Preferences key \"" + dropped.key + "\" in " + path.string() +
                " dropped: " + dropped.reason);
    }
    if (!parsed.checksummed) {
        LogLine("Preferences file " + path.string() +
                " has no checksum (an earlier version wrote it); the next "
                "save adds one");
    }
    values = std::move(parsed.values);
    return LoadOutcome::Loaded;
}

void FilePreferences::Load() {
    FolderLock lock(files_, LockPath().string(), LockWait);
    if (lock.Held()) TidyTemporaryFiles();
    std::string reason;
    const LoadOutcome outcome = LoadFile(filePath_, values_, reason);
    if (outcome == LoadOutcome::Loaded) return;
    if (outcome == LoadOutcome::Refused) {
        LogLine("Preferences file " + filePath_.string() + " cannot be read (" + reason + ")");
        // Without the lock another process may be saving a good file right now; the move waits
        // for the first save, which checks the file again under the lock.
        unreadableFileInPlace_ = !lock.Held() || !MoveAside(filePath_);
    }
    values_.clear();
    const fs::path backup = BackupPath();
    std::string backupReason;
    switch (LoadFile(backup, values_, backupReason)) {
        case LoadOutcome::Loaded:
            LogLine("Preferences restored from the previous good file " + backup.string());
            return;
        case LoadOutcome::Refused:
            values_.clear();
            LogLine("The previous preferences file " + backup.string() + " cannot be read either (" +
                    backupReason + ")");
            if (lock.Held()) MoveAside(backup);
            break;
        case LoadOutcome::Missing:
            if (outcome == LoadOutcome::Missing) return;  // a first start: nothing to say
            break;
    }
    LogLine("Preferences start from defaults");
}

void FilePreferences::TidyTemporaryFiles() {
    const std::string prefix = filePath_.filename().string() + kTemporarySuffix;
    std::error_code error;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name == prefix || StartsWith(name, prefix + "-")) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) files_.Unlink(path.string());
}

bool FilePreferences::MoveAside(const fs::path& path) {
    const std::string prefix = path.filename().string() + kCorruptSuffix;
    std::vector<long> numbers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (!StartsWith(name, prefix)) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        numbers.push_back(std::stol(digits));
    }
    long next = 1;
    for (long number : numbers) next = std::max(next, number + 1);
    const fs::path target = folder_ / (prefix + std::to_string(next));
    if (files_.Rename(path.string(), target.string()) != 0) {
        LogLine("Preferences file " + path.string() + " could not be moved aside (" + std::strerror(errno) +
                "); it is kept and saving is refused until it can be");
        return false;
    }
    LogLine("Unreadable preferences file kept as " + target.string());
    // Only the newest few are kept; the one just moved is always among them.
    for (long number : numbers) {
        if (number <= next - KeptCorruptFiles)
            files_.Unlink((folder_ / (prefix + std::to_string(number))).string());
    }
    return true;
}

void FilePreferences::KeepPreviousAsBackup() {
    const FileRead current = ReadRegularFile(files_, filePath_.string(), MaxFileBytes);
    // Nothing in place yet, or something unreadable: the backup there is the better one to keep.
    if (current.outcome != FileRead::Outcome::Read) return;
    if (current.bytes != lastWritten_ && ReadPreferencesText(current.bytes).refusal) return;
    const std::string temporary = TemporaryPath().string();
    const std::string backup = BackupPath().string();
    // A second name for the file in place costs no copy; the rename of the new file then leaves
    // the old contents under the backup's name alone.
    if (files_.Link(filePath_.string(), temporary) != 0) {
        const int error = errno;
        if (!HardLinksUnsupported(error)) {
            LogLine("Previous preferences not kept as " + backup + ": linking failed (" +
                    std::strerror(error) + ")");
            return;
        }
        if (const auto failure = WriteFlushedFile(files_, temporary, current.bytes)) {
            LogLine("Previous preferences not kept as " + backup + ": " + failure->Describe());
            return;
        }
    }
    if (files_.Rename(temporary, backup) != 0) {
        LogLine("Previous preferences not kept as " + backup + ": renaming failed (" + std::strerror(errno) +
                ")");
        files_.Unlink(temporary);
    }
}

bool FilePreferences::Save() {
    std::string text = WritePreferencesText(values_);
    // A file past the read cap could never be read back: the file in place, the last good save,
    // stays, and the values stay in memory for the next save.
    if (const auto tooLarge = PreferencesTextTooLarge(text)) return LogFailure(filePath_, *tooLarge);
    std::error_code ignored;
    fs::create_directories(folder_, ignored);  // the steps below report what really failed
    FolderLock lock(files_, LockPath().string(), LockWait);
    if (!lock.Held()) return LogFailure(filePath_, lock.Failure());
    if (unreadableFileInPlace_) {
        // Another process may have saved a good file since; only a file still unreadable goes.
        PreferenceValues ignoredValues;
        std::string reason;
        if (LoadFile(filePath_, ignoredValues, reason) == LoadOutcome::Refused && !MoveAside(filePath_)) {
            return LogFailure(filePath_, "an unreadable file is in the way");
        }
        unreadableFileInPlace_ = false;
    }
    const std::string temporary = TemporaryPath().string();
    if (const auto failure = WriteFlushedFile(files_, temporary, text)) {
        return LogFailure(filePath_, failure->Describe());
    }
    KeepPreviousAsBackup();
    if (files_.Rename(temporary, filePath_.string()) != 0) {
        const int error = errno;
        files_.Unlink(temporary);
        return LogFailure(filePath_, FileFailure{"replacing the old file", error}.Describe());
    }
    lastWritten_ = std::move(text);
    // The rename only survives a power cut once the folder itself is flushed.
    if (const auto failure = FlushFolder(files_, folder_.string())) {
        return LogFailure(filePath_, failure->Describe());
    }
    return true;
}

}  // namespace tess
