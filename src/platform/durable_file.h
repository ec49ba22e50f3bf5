#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tess {

// The single steps the preferences file is read and replaced by. Each failure says which step
// failed and the system's reason, so the log tells a player's "permission denied" from a full
// disk.
struct FileFailure {
    std::string step;  // "creating /x/prefs.json.tmp-12-1", "flushing the new file", ...
    int error = 0;     // errno

    std::string Describe() const;  // "<step> failed (<strerror>)"
};

struct FileRead {
    enum class Outcome { Missing, Unreadable, Read };
    Outcome outcome = Outcome::Missing;
    std::string bytes;   // Read: the whole file
    std::string reason;  // Unreadable: why, for the log ("it is not a regular file but a named pipe")
};

// Reads a whole regular file of at most `maxBytes`. Never blocks: a named pipe or a device in the
// file's place is opened without waiting and refused by its kind.
FileRead ReadRegularFile(FileSystem& files, const std::string& path, std::size_t maxBytes);

// Creates (or empties) `path`, writes `bytes` and flushes them to the disk. On failure the
// partial file is removed. A failed flush is not retried: the kernel may have dropped the dirty
// pages, and a second call could report success for data that never reached the disk.
std::optional<FileFailure> WriteFlushedFile(FileSystem& files, const std::string& path,
                                            std::string_view bytes);

// Flushes the folder itself, which makes the renames and links done in it survive a power cut.
std::optional<FileFailure> FlushFolder(FileSystem& files, const std::string& folder);

}  // namespace tess
