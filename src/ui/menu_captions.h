#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tess {

class Resources;

// The three localised titles of the menu: the two mode buttons and the loading caption.
struct ModeCaptions {
    std::string Challenge;
    std::string Classic;
    std::string Loading;
};

// The caption set for a system language, named by its field prefix ("SprArab_", "SprChina_",
// "SprFrench_", "SprGerman_", "SprJp_", "SprKorean_", "SprBoDaoNha_", "SprRussian_",
// "SprTayBaNha_"); every other language, the Chinese variants other than the generic one
// included, gets "SprEng_".
std::string_view CaptionSetForLanguage(std::string_view systemLanguage);

// The English set, used whenever a set is missing from the content.
ModeCaptions EnglishCaptions();

// Every set of "texts/menu_captions.json", by prefix. A missing or malformed file, or a set
// with a missing or empty title, is logged and that set falls back to English, so the menu
// always has something to show.
std::map<std::string, ModeCaptions> LoadMenuCaptions(const Resources& resources);

}  // namespace tess
