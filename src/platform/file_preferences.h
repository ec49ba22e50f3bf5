#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/preferences.h"

namespace tess {

// The player's preferences kept in one file of a folder (the desktop front end passes the
// per-user preference folder; tests pass a temporary one). Values live in memory; Save()
// replaces the file as a whole so that a killed process or a power cut leaves either the
// old file or the new one, never a mix. A file that cannot be read is moved aside, never
// overwritten, and the store starts from empty defaults with a log line.
//
// File format (JSON, one object):
//   {"format":"tessellia-preferences","version":1,"strings":{...},"ints":{...}}
// "strings" maps keys to string values, "ints" maps keys to integers in the int range.
// Keys and string values are byte strings: every byte outside printable ASCII, and '%'
// itself, is written as %XX (two upper-case hex digits), so any value, including invalid
// UTF-8 and NUL bytes, comes back byte for byte and the file stays readable ASCII.
class FilePreferences : public Preferences {
public:
    static constexpr const char* DefaultFileName = "prefs.json";
    // How many moved-aside unreadable files are kept; older ones are deleted.
    static constexpr int KeptCorruptFiles = 3;
    // Files larger than this are not parsed.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    explicit FilePreferences(std::filesystem::path folder, std::string fileName = DefaultFileName);

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // Writes a temporary file beside the real one, flushes it, renames it over the real one
    // and flushes the folder. False (with a log line) when any step fails.
    bool Save() override;

    const std::filesystem::path& FilePath() const { return filePath_; }

private:
    using Value = std::variant<std::string, int>;

    void Load();
    // Renames the unreadable file to "<file>.corrupt-<n>" and trims old ones. False when the
    // rename failed; saving is then refused so that the unreadable file is never overwritten.
    bool MoveAside();
    std::string Serialise() const;

    std::filesystem::path folder_;
    std::filesystem::path filePath_;
    std::map<std::string, Value> values_;
    bool unreadableFileInPlace_ = false;
};

}  // namespace tess
