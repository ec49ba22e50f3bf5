#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/preferences.h"
#include "platform/file_system.h"
#include "platform/preferences_file_format.h"

namespace tess {

// The player's preferences kept in one file of a folder (the desktop front end passes the
// per-user preference folder; tests pass a temporary one). Values live in memory; Save()
// replaces the file as a whole. What it guarantees:
//
// - A killed process or a power cut leaves either the old file or the new one, never a mix,
//   even with two game processes saving into one folder: each writes its own temporary file and
//   holds the folder's lock (`<file>.lock`) from the temporary file to the folder flush, so the
//   last complete save wins.
// - The file carries a checksum. The good file a save replaces is kept as `<file>.bak`, so a
//   file that fails its checksum, or cannot be read at all, falls back to the last good state
//   rather than to defaults. A refused file is moved aside (`<file>.corrupt-<n>`), never
//   overwritten.
// - In a file that is sound as a whole, one bad value costs only its own key, with a log line.
// - A named pipe, a folder or a device in the file's place never blocks the start; it is refused.
// - When the file's name is a symbolic link, saving writes through it to its target (kept
//   beside the target: the backup, the lock and the temporary files); the link stays a link.
class FilePreferences : public Preferences {
public:
    static constexpr const char* DefaultFileName = "prefs.json";
    // How many moved-aside unreadable files are kept; older ones are deleted.
    static constexpr int KeptCorruptFiles = 3;
    // Files larger than this are not parsed.
    static constexpr std::uintmax_t MaxFileBytes = kMaxPreferencesFileBytes;
    // How long a save waits for another game process's save to end.
    static constexpr std::chrono::milliseconds LockWait{1000};

    explicit FilePreferences(std::filesystem::path folder, std::string fileName = DefaultFileName,
                             FileSystem& files = SystemFileSystem());

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Under the folder's lock: writes a temporary file, flushes it, keeps the file it replaces
    // as the backup, renames the new one into place and flushes the folder. False (with a log
    // line) when any step fails; the file in place is then the one before.
    bool Save() override;

    // The file that is read and written: the link's target when the name is a symbolic link.
    const std::filesystem::path& FilePath() const { return filePath_; }
    // Every value held, as stored.
    const PreferenceValues& Values() const { return values_; }
    std::filesystem::path BackupPath() const;

private:
    enum class LoadOutcome { Missing, Refused, Loaded };

    void Load();
    // Reads one file into `values`; logs the keys it had to drop. `reason` says why it was refused.
    LoadOutcome LoadFile(const std::filesystem::path& path, PreferenceValues& values, std::string& reason);
    void FollowLink(const std::filesystem::path& named);
    // Removes temporary files left by writers that died mid-save. Only under the lock, when no
    // other writer can be between creating and renaming its own.
    void TidyTemporaryFiles();
    // Renames an unreadable file to "<file>.corrupt-<n>" and trims old ones. False when the
    // rename failed; saving is then refused so that the unreadable file is never overwritten.
    bool MoveAside(const std::filesystem::path& path);
    // Keeps the sound file that the save is about to replace as the backup. A failure is logged
    // and costs only the backup, never the save.
    void KeepPreviousAsBackup();
    std::filesystem::path TemporaryPath() const;
    std::filesystem::path LockPath() const;

    FileSystem& files_;
    std::filesystem::path folder_;    // the folder of the file actually written
    std::filesystem::path filePath_;  // the file actually written
    PreferenceValues values_;
    bool unreadableFileInPlace_ = false;
    // The bytes of our last save: when the file in place still holds them, it need not be
    // parsed again before it becomes the backup.
    std::string lastWritten_;
};

}  // namespace tess
