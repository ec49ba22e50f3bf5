#pragma once

#include <optional>
#include <string>

#include "engine/memory_preferences.h"

namespace tess {

// A store of named texts that are each replaced whole: the browser's local storage. Writing one
// name either keeps the old text or puts the new one in place.
class TextStore {
public:
    virtual ~TextStore() = default;
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    // False, with the store's reason, when it refused the text (full, or turned off).
    virtual bool Write(const std::string& name, const std::string& text, std::string& failure) = 0;
    virtual void Remove(const std::string& name) = 0;
};

// The player's preferences kept as the preferences file's text (preferences_file_format.h: the
// same format, checksum and 1 MiB cap) under one name of a text store, for a front end with no
// files. Values live in memory as in MemoryPreferences; Save() writes them all. What the file
// store guarantees holds here too, in the store's terms:
//
// - The text under the name is the last complete save; a save refused by the store (full, or
//   turned off) or past the cap leaves the one before, with a log line.
// - The sound text a save replaces is kept under "<name>.bak", so a text that fails its checksum
//   or cannot be read falls back to the last good state rather than to defaults. A refused text
//   is moved aside to "<name>.corrupt" (the newest one is kept: the store is small) and never
//   overwritten; when it cannot be moved, saving is refused.
// - In a text that is sound as a whole, one bad value costs only its own key, with a log line.
class TextStorePreferences : public MemoryPreferences {
public:
    TextStorePreferences(TextStore& store, std::string name);

    bool Save() override;

    std::string BackupName() const { return name_ + ".bak"; }
    std::string AsideName() const { return name_ + ".corrupt"; }

private:
    enum class LoadOutcome { Missing, Refused, Loaded };

    void Load();
    LoadOutcome LoadText(const std::string& name, std::string& reason);
    // Moves a refused text to AsideName(); false when the store would not take it.
    bool MoveAside(const std::string& name, const std::string& text);
    void KeepPreviousAsBackup();
    bool Refuse(const std::string& why) const;

    TextStore& store_;
    std::string name_;
    bool unreadableTextInPlace_ = false;
    std::string lastWritten_;
};

}  // namespace tess
