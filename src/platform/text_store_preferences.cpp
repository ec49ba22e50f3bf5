/*
 * Keeps preferences in memory and mirrors them as one text in a store, with a backup and a place
 * for refused texts. Construction loads the main text, then the backup, then settles for defaults.
 * Saving first deals with a refused text still in place, then copies the current text to the
 * backup, and only then replaces it. A flag set while loading tells saving that a refused text
 * could not be moved.
 */
#include "platform/text_store_preferences.h"

#include <utility>

#include "engine/log.h"
#include "platform/preferences_file_format.h"

namespace tess {

TextStorePreferences::TextStorePreferences(TextStore& store, std::string name)
    : store_(store), name_(std::move(name)) {
    Load();
}

bool TextStorePreferences::Refuse(const std::string& why) const {
    LogLine("Preferences not saved to \"" + name_ + "\": " + why);
    return false;
}

TextStorePreferences::LoadOutcome TextStorePreferences::LoadText(const std::string& name,
                                                                 std::string& reason) {
    const std::optional<std::string> text = store_.Read(name);
    if (!text) return LoadOutcome::Missing;
    ParsedPreferences parsed = ReadPreferencesText(*text);
    if (parsed.refusal) {
        reason = *parsed.refusal;
        return LoadOutcome::Refused;
    }
    for (const DroppedPreference& dropped : parsed.dropped)
        LogLine("Preferences key \"" + dropped.key + "\" in \"" + name + "\" dropped: " + dropped.reason);
    if (!parsed.checksummed)
        LogLine("Preferences in \"" + name +
                "\" have no checksum (an earlier version wrote them); the next save adds one");
    // Old values are cleared only once the text has been accepted; the refused and missing cases
    // return before this.
    DeleteAll();
    for (auto& [key, value] : parsed.values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            SetString(key, *text);
        } else {
            SetInt(key, std::get<int>(value));
        }
    }
    return LoadOutcome::Loaded;
}

bool TextStorePreferences::MoveAside(const std::string& name, const std::string& text) {
    std::string failure;
    // Written under the new name before the old one is removed, so a failed write leaves the text
    // where it was.
    if (!store_.Write(AsideName(), text, failure)) {
        LogLine("Preferences in \"" + name + "\" could not be moved aside (" + failure +
                "); they are kept and saving is refused until they can be");
        return false;
    }
    store_.Remove(name);
    LogLine("Unreadable preferences kept as \"" + AsideName() + "\"");
    return true;
}

void TextStorePreferences::Load() {
    std::string reason;
    const LoadOutcome outcome = LoadText(name_, reason);
    if (outcome == LoadOutcome::Loaded) return;
    if (outcome == LoadOutcome::Refused) {
        LogLine("Preferences in \"" + name_ + "\" cannot be read (" + reason + ")");
        // When the move fails the flag stays set, and Save() tries again before it writes
        // anything.
        unreadableTextInPlace_ = !MoveAside(name_, store_.Read(name_).value_or(""));
    }
    DeleteAll();
    const std::string backup = BackupName();
    std::string backupReason;
    switch (LoadText(backup, backupReason)) {
        case LoadOutcome::Loaded:
            LogLine("Preferences restored from the previous good save \"" + backup + "\"");
            return;
        case LoadOutcome::Refused:
            DeleteAll();
            LogLine("The previous preferences \"" + backup + "\" cannot be read either (" + backupReason +
                    ")");
            break;
        case LoadOutcome::Missing:
            // Neither text exists. A refused main text without a backup goes on to the defaults
            // message instead.
            if (outcome == LoadOutcome::Missing) return;  // a first start: nothing to say
            break;
    }
    LogLine("Preferences start from defaults");
}

void TextStorePreferences::KeepPreviousAsBackup() {
    const std::optional<std::string> current = store_.Read(name_);
    // Nothing in place yet, or something unreadable: the backup there is the better one to keep.
    if (!current) return;
    // A text equal to the last one written here needs no parsing. Any other, such as one written
    // by another page, must parse before it may replace the backup.
    if (*current != lastWritten_ && ReadPreferencesText(*current).refusal) return;
    std::string failure;
    // A failed backup is only logged; the save itself still goes ahead.
    if (!store_.Write(BackupName(), *current, failure))
        LogLine("Previous preferences not kept as \"" + BackupName() + "\": " + failure);
}

bool TextStorePreferences::Save() {
    if (unreadableTextInPlace_) {
        const std::optional<std::string> current = store_.Read(name_);
        // The text is read again because it may have changed since loading: if it is gone or now
        // readable, nothing needs moving and the save proceeds.
        if (current && ReadPreferencesText(*current).refusal && !MoveAside(name_, *current))
            return Refuse("unreadable preferences are in the way");
        unreadableTextInPlace_ = false;
    }
    std::string text = WritePreferencesText(Values());
    // A text past the cap would be refused when read back: keep the last one that is not.
    if (const auto tooLarge = PreferencesTextTooLarge(text)) return Refuse(*tooLarge);
    // Must come before the write, which replaces the text being copied, and after the size check,
    // so that a save refused for its size leaves the backup alone.
    KeepPreviousAsBackup();
    std::string failure;
    if (!store_.Write(name_, text, failure)) return Refuse(failure);
    // Set only after a successful write, so it never holds a text the store refused.
    lastWritten_ = std::move(text);
    return true;
}

}  // namespace tess
