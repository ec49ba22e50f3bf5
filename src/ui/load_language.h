#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace tess {

class Resources;
class TextLabel;
class TipsController;

// One language set of the play scene's texts: the five text images of its popups (drawn as text
// in the game's art), then thirteen strings.
struct LanguageSet {
    std::string AreYouSure, Exit, IfYouLikeThisGame, Rate, LoadingTip;
    std::string Tips1, Tips2, Tips3, Tips4, Tips6, Tips17, Level, ShowVideoAdsInfo, NoThanks, NextLevel,
        Updating, QuestScore, ContinuePlaying;
};

// The keys of a set, in their order, and whether each is a text image (a sprite of the set).
struct LanguageKey {
    const char* name;
    std::string LanguageSet::*field;
    bool image;
};
inline const std::array<LanguageKey, 18> kLanguageKeys = {{
    {"AreYouSure", &LanguageSet::AreYouSure, true},
    {"Exit", &LanguageSet::Exit, true},
    {"IfYouLikeThisGame", &LanguageSet::IfYouLikeThisGame, true},
    {"Rate", &LanguageSet::Rate, true},
    {"LoadingTip", &LanguageSet::LoadingTip, true},
    {"Tips1", &LanguageSet::Tips1, false},
    {"Tips2", &LanguageSet::Tips2, false},
    {"Tips3", &LanguageSet::Tips3, false},
    {"Tips4", &LanguageSet::Tips4, false},
    {"Tips6", &LanguageSet::Tips6, false},
    {"Tips17", &LanguageSet::Tips17, false},
    {"Level", &LanguageSet::Level, false},
    {"ShowVideoAdsInfo", &LanguageSet::ShowVideoAdsInfo, false},
    {"NoThanks", &LanguageSet::NoThanks, false},
    {"NextLevel", &LanguageSet::NextLevel, false},
    {"Updating", &LanguageSet::Updating, false},
    {"QuestScore", &LanguageSet::QuestScore, false},
    {"ContinuePlaying", &LanguageSet::ContinuePlaying, false},
}};

// The ten sets by their field prefix, in the order the game keeps them (English last).
inline constexpr std::array<std::string_view, 10> kLanguagePrefixes = {
    "Jp", "TayBaNha", "BoDaoNha", "China", "German", "Arab", "Korean", "French", "Russian", "Eng"};
inline constexpr size_t kEnglishSet = 9;

// The name of a set's field for `key`: "SprJp_AreYouSure", "StrJp_Tips1", "StrJpLevel",
// "StrTayBaNha_Level", "StrEng_ContinuePlaying".
std::string LanguageFieldName(std::string_view prefix, const LanguageKey& key);

// The English set, as the game has always written it; what any text that cannot be read shows.
LanguageSet EnglishLanguageSet();

using LanguageSets = std::array<LanguageSet, kLanguagePrefixes.size()>;

// The ten sets of "texts/languages.json". A missing or malformed file, a missing set or a text
// that is missing or not a string is logged, and English stands in for it.
LanguageSets LoadLanguageSets(const Resources& resources);

// The localisation table of the play scene. It holds the ten language sets and, when the scene
// is created, writes the English one into the scene (whatever the device's language): the five
// text images of the quit-to-menu, rate and tips panels, the tips panel's six sentences and the
// ten texts of the popups. A target the scene lacks (the booster and continue offers are empty
// panels) is skipped.
class LoadLanguage : public Component {
public:
    TextLabel* AreYouSure = nullptr;
    TextLabel* Exit = nullptr;
    TextLabel* IfYouLikeThisGame = nullptr;
    TextLabel* Rate = nullptr;
    TextLabel* LoadingTip = nullptr;
    TipsController* Tips = nullptr;
    TextLabel* TxtShowVideoAdsInfo = nullptr;
    TextLabel* TxtNoThanks = nullptr;
    TextLabel* TxtNextLevel = nullptr;
    TextLabel* TxtUpdating = nullptr;
    TextLabel* TxtQuestScore = nullptr;
    TextLabel* TxtQuestScoreLose = nullptr;
    TextLabel* TxtQuestScoreWin = nullptr;
    TextLabel* TxtQuestScoreGoal = nullptr;
    TextLabel* TxtInfo = nullptr;
    TextLabel* TxtNoThanks_PopupShowVideoAdsContinueGame = nullptr;

    LanguageSets sets;

    explicit LoadLanguage(LanguageSets languageSets) : sets(std::move(languageSets)) {}
    LoadLanguage() : LoadLanguage(LanguageSets{}) {}

    // The set of a prefix ("Jp" ... "Eng"); English for an unknown prefix.
    const LanguageSet& Set(std::string_view prefix) const;
    // Writes the English set into the targets.
    void Awake() override;
};

}  // namespace tess
