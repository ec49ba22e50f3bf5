/*
 * Carries out the desktop services through SDL and chooses where the player's preferences are
 * kept. Text that SDL allocates is copied into a std::string and then released with SDL_free
 * before the method returns.
 */
#include "platform/sdl_platform.h"

#include <SDL.h>

#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "platform/file_preferences.h"
#include "platform/system_language.h"
#include "platform/web_address.h"

namespace tess {

void SdlPlatform::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogLine("Refused to open a link that is not a web address: " + PrintableAddress(url));
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) LogLine(std::string("Could not open the link: ") + SDL_GetError());
}

void SdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) LogLine(std::string("Clipboard not set: ") + SDL_GetError());
}

std::string SdlPlatform::ClipboardText() const {
    // The buffer belongs to the caller, and SDL_free accepts null, so one path serves both
    // outcomes.
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

void SdlPlatform::SetSleepTimeout(int seconds) {
    sleepTimeout_ = seconds;
    // The screen saver follows the sign alone: 0 and 30 both enable it, though SleepTimeout still
    // reports the number given.
    if (seconds < 0) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string SdlPlatform::SystemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // No locale at all (a bare "C" environment): the game's own language.
    std::string name = "English";
    // The list is in order of preference and ends with an entry whose language is null, so an
    // empty list fails this test too. A locale may also lack a country.
    if (locales != nullptr && locales[0].language != nullptr) {
        name = LanguageName(locales[0].language, locales[0].country != nullptr ? locales[0].country : "");
    }
    // The list and its strings are one allocation, so the name must be worked out before this
    // call.
    SDL_free(locales);
    return name;
}

std::optional<std::string> PlayerDataFolder() {
    char* folder = SDL_GetPrefPath("Tessellia", "Tessellia");
    if (folder == nullptr) {
        LogLine(std::string("No folder for saved data (") + SDL_GetError() +
                "); progress is kept in memory and lost on quit");
        return std::nullopt;
    }
    std::string path = folder;
    SDL_free(folder);
    return path;
}

std::unique_ptr<Preferences> OpenPlayerPreferences() {
    const std::optional<std::string> folder = PlayerDataFolder();
    // PlayerDataFolder has already logged the reason, so no line is added here.
    if (!folder) return std::make_unique<MemoryPreferences>();
    return std::make_unique<FilePreferences>(*folder);
}

}  // namespace tess
