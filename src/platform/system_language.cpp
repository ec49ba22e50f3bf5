/*
 * Turns locale codes or a language tag into the English name of the language. A tag is first cut
 * into subtags; a Chinese script decides the name at once, and anything else goes on as a language
 * and region pair to the table lookup. Codes are lowercased before they are compared, so "VI" and
 * "vi" give the same name.
 */
#include "platform/system_language.h"

#include <map>
#include <vector>

#include "platform/ascii_text.h"

namespace tess {

std::string LanguageName(std::string_view language, std::string_view country) {
    // Built on the first call and only read afterwards. Keys must be lower case, since the lookup
    // uses the lowercased code.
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
    const std::string code = AsciiLower(language);
    // Chinese is not in the table because its name depends on the region; a missing or unlisted
    // region gives plain "Chinese".
    if (code == "zh") {
        const std::string region = AsciiLower(country);
        if (region == "cn" || region == "sg") return "ChineseSimplified";
        if (region == "tw" || region == "hk" || region == "mo") return "ChineseTraditional";
        return "Chinese";
    }
    auto found = kNames.find(code);
    return found != kNames.end() ? found->second : "Unknown";
}

std::string LanguageNameOfTag(std::string_view tag) {
    if (tag.empty()) return "English";
    // Subtags are split by '-' (or '_', as some systems write them): language, then an optional
    // four-letter script, then an optional region.
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The <= lets a trailing separator yield an empty last subtag: "vi-" gives "vi" and "". A tag
    // that isn't empty therefore has at least parts[0].
    while (start <= tag.size() && parts.size() < 4) {
        const size_t end = tag.find_first_of("-_", start);
        parts.push_back(
            tag.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    std::string_view region;
    std::string script;
    // Subtags are told apart by length alone, and the first of each kind wins: "zh-Hant-TW" gives
    // script "hant" and region "TW".
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4 && script.empty()) {
            script = AsciiLower(parts[i]);
        } else if ((parts[i].size() == 2 || parts[i].size() == 3) && region.empty()) {
            region = parts[i];
        }
    }
    // Script goes before region, so "zh-Hans-TW" is simplified. Any other script falls through to
    // the region.
    if (AsciiLower(parts[0]) == "zh" && !script.empty()) {
        if (script == "hans") return "ChineseSimplified";
        if (script == "hant") return "ChineseTraditional";
    }
    return LanguageName(parts[0], region);
}

}  // namespace tess
