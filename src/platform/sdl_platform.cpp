#include "platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "platform/file_preferences.h"

namespace tess {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Printable for a log line: a refused address may hold anything.
std::string Printable(std::string_view text) {
    constexpr size_t kShown = 120;
    std::string shown;
    for (const unsigned char c : text.substr(0, kShown))
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    if (text.size() > kShown) shown += "...";
    return shown;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::string lower = Lower(url.substr(0, 8));
    size_t hostStart = 0;
    if (lower.rfind("https://", 0) == 0) {
        hostStart = 8;
    } else if (lower.rfind("http://", 0) == 0) {
        hostStart = 7;
    } else {
        return false;
    }
    if (url.size() <= hostStart) return false;
    const char first = url[hostStart];
    if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

void SdlPlatform::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogLine("Refused to open a link that is not a web address: " + Printable(url));
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) LogLine(std::string("Could not open the link: ") + SDL_GetError());
}

void SdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) LogLine(std::string("Clipboard not set: ") + SDL_GetError());
}

std::string SdlPlatform::ClipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

void SdlPlatform::SetSleepTimeout(int seconds) {
    sleepTimeout_ = seconds;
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
    if (locales != nullptr && locales[0].language != nullptr) {
        name = LanguageName(locales[0].language, locales[0].country != nullptr ? locales[0].country : "");
    }
    SDL_free(locales);
    return name;
}

std::string LanguageName(std::string_view language, std::string_view country) {
    static const std::map<std::string, std::string> kNames = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
        {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hi", "Hindi"},      {"hr", "SerboCroatian"},
        {"sr", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"hu", "Hungarian"},  {"id", "Indonesian"},
        {"in", "Indonesian"},    {"is", "Icelandic"},     {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},        {"lt", "Lithuanian"},    {"lv", "Latvian"},    {"nb", "Norwegian"},
        {"nn", "Norwegian"},     {"no", "Norwegian"},     {"nl", "Dutch"},      {"pl", "Polish"},
        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},    {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    const std::string code = Lower(language);
    if (code == "zh") {
        const std::string region = Lower(country);
        if (region == "cn" || region == "sg") return "ChineseSimplified";
        if (region == "tw" || region == "hk" || region == "mo") return "ChineseTraditional";
        return "Chinese";
    }
    auto found = kNames.find(code);
    return found != kNames.end() ? found->second : "Unknown";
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
    if (!folder) return std::make_unique<MemoryPreferences>();
    return std::make_unique<FilePreferences>(*folder);
}

}  // namespace tess
