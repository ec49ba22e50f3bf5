/*
 * Supplies the menu's three captions for each language set and picks the set for a system
 * language. LoadMenuCaptions returns a map that holds all ten prefixes whatever the file contains,
 * so a prefix from CaptionSetForLanguage always finds an entry. A set from the file is taken whole
 * or not at all.
 */
#include "ui/menu_captions.h"

#include <array>
#include <utility>

#include "engine/json_guard.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace tess {

namespace {

constexpr const char* kCaptionFile = "texts/menu_captions.json";

// Each prefix on the right must also stand in kSetPrefixes, or the loaded map would have no entry
// for that language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kLanguageSets = {{
    {"Arabic", "SprArab_"},
    {"Chinese", "SprChina_"},
    {"French", "SprFrench_"},
    {"German", "SprGerman_"},
    {"Japanese", "SprJp_"},
    {"Korean", "SprKorean_"},
    {"Portuguese", "SprBoDaoNha_"},
    {"Russian", "SprRussian_"},
    {"Spanish", "SprTayBaNha_"},
}};

constexpr std::array<std::string_view, 10> kSetPrefixes = {
    "SprJp_",     "SprEng_",  "SprTayBaNha_", "SprBoDaoNha_", "SprChina_",
    "SprGerman_", "SprArab_", "SprKorean_",   "SprFrench_",   "SprRussian_"};

}  // namespace

// The match is exact and respects case: "French" gives "SprFrench_", while "french" falls through
// to English. The returned view points to a literal, so it stays valid.
std::string_view CaptionSetForLanguage(std::string_view systemLanguage) {
    for (const auto& [language, prefix] : kLanguageSets) {
        if (language == systemLanguage) return prefix;
    }
    return "SprEng_";
}

ModeCaptions EnglishCaptions() {
    return {"Challenge", "Classic", "Loading..."};
}

std::map<std::string, ModeCaptions> LoadMenuCaptions(const Resources& resources) {
    std::map<std::string, ModeCaptions> sets;
    for (const auto prefix : kSetPrefixes) sets[std::string(prefix)] = EnglishCaptions();

    const auto text = resources.ReadText(kCaptionFile);
    if (!text) {
        LogLine(std::string("Menu captions missing: ") + kCaptionFile + "; every language shows English");
        return sets;
    }
    const auto json = ParseUntrustedJson(*text);
    if (!json || !json->is_object() || !json->contains("sets") || !(*json)["sets"].is_object()) {
        LogLine(std::string("Menu captions unreadable: ") + kCaptionFile + "; every language shows English");
        return sets;
    }
    const auto& stored = (*json)["sets"];
    // The file may replace "SprEng_" too, but the other sets still fall back to the built-in
    // English, not to the file's.
    for (const auto prefix : kSetPrefixes) {
        const std::string key(prefix);
        const auto entry = stored.find(key);
        if (entry == stored.end() || !entry->is_object()) {
            LogLine("Menu captions: no set " + key + "; it shows English");
            continue;
        }
        // Collected aside so that a menu never mixes languages: a set with Challenge and Classic
        // but no Loading is dropped, and all three captions stay English.
        ModeCaptions captions = EnglishCaptions();
        bool complete = true;
        for (auto [field, target] :
             {std::pair{"Challenge", &captions.Challenge}, std::pair{"Classic", &captions.Classic},
              std::pair{"Loading", &captions.Loading}}) {
            const auto value = entry->find(field);
            // An empty caption counts as missing, so it cannot leave a blank text in the menu.
            if (value == entry->end() || !value->is_string() || value->get<std::string>().empty()) {
                complete = false;
                continue;
            }
            *target = value->get<std::string>();
        }
        if (!complete) {
            LogLine("Menu captions: set " + key + " is incomplete; it shows English");
            continue;
        }
        sets[key] = std::move(captions);
    }
    return sets;
}

}  // namespace tess
