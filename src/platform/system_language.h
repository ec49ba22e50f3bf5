#pragma once

#include <string>
#include <string_view>

namespace tess {

// The English name of a language ("English", "Vietnamese", "ChineseSimplified") from a locale's
// language and country codes ("vi", "VN"), as the loading panel compares it; "Unknown" for a
// language the game has no name for. The desktop reads the codes from the system's preferred
// locales, the browser from its language tag ("vi-VN").
std::string LanguageName(std::string_view language, std::string_view country);

// The same from a language tag as a browser gives it ("vi-VN", "zh-Hant-TW", "pt"): a script of
// Chinese stands for its region ("Hans" simplified, "Hant" traditional). An empty tag, a system
// that names no language, is "English", the game's own language.
std::string LanguageNameOfTag(std::string_view tag);

}  // namespace tess
