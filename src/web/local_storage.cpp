/*
 * Keeps named texts in the browser's storage through the C functions of the web bridge, and opens
 * preferences on top of it. A null from the bridge means no text when reading, but success when
 * writing.
 */
#include "web/local_storage.h"

#include <cstdlib>

#include "engine/log.h"
#include "web/web_bridge.h"

namespace tess {

namespace {

// Takes a text the bridge allocated.
std::string Adopt(char* text) {
    // The text is copied before its buffer is freed; it must not be null, which both callers check
    // first.
    std::string adopted = text;
    std::free(text);
    return adopted;
}

// Owns the store the preferences write to, so that both live as one.
class BrowserPreferences : public TextStorePreferences {
public:
    // The base is initialised first, while `storage` still holds the store. Moving the pointer
    // into the member afterwards leaves the store at the same address, so the base's reference
    // stays valid.
    BrowserPreferences(std::unique_ptr<LocalStorage> storage, const std::string& name)
        : TextStorePreferences(*storage, name), storage_(std::move(storage)) {}

private:
    std::unique_ptr<LocalStorage> storage_;
};

}  // namespace

bool LocalStorage::Available() {
    return tw_storage_available() != 0;
}

std::optional<std::string> LocalStorage::Read(const std::string& name) const {
    char* text = tw_storage_read(name.c_str());
    if (text == nullptr) return std::nullopt;
    return Adopt(text);
}

bool LocalStorage::Write(const std::string& name, const std::string& text, std::string& failure) {
    char* error = tw_storage_write(name.c_str(), text.c_str());
    if (error == nullptr) return true;
    failure = Adopt(error);
    return false;
}

void LocalStorage::Remove(const std::string& name) {
    tw_storage_remove(name.c_str());
}

std::unique_ptr<Preferences> OpenBrowserPreferences(const std::string& name) {
    if (!LocalStorage::Available()) {
        LogLine("No local storage for " + name +
                " (turned off, or refused to this page); it is kept in memory and lost when the page closes");
        return std::make_unique<MemoryPreferences>();
    }
    auto storage = std::make_unique<LocalStorage>();
    return std::make_unique<BrowserPreferences>(std::move(storage), name);
}

}  // namespace tess
