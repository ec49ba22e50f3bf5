/*
 * Reads the play scene's texts from JSON into ten language sets and copies the English set into
 * the scene's labels. LoadLanguageSets starts each set as built-in English and then replaces
 * single texts with those the file supplies, so a broken or partial file still yields complete
 * sets. The component holds the result in `sets`, which Awake reads as it stands, so the loaded
 * sets must be in place before Awake runs. The full field names made here serve the log only; the
 * file itself is searched by bare key.
 */
#include "ui/load_language.h"

#include <utility>

#include "engine/json_guard.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "tutorial/tips_controller.h"

namespace tess {
namespace {

constexpr const char* kLanguageFile = "texts/languages.json";

// The strings whose field name has no underscore after the prefix of the Japanese and the
// English set ("StrJpLevel", "StrEngNoThanks").
bool JoinedForJpAndEng(std::string_view key) {
    for (std::string_view joined :
         {"Level", "ShowVideoAdsInfo", "NoThanks", "NextLevel", "Updating", "QuestScore"}) {
        if (joined == key) return true;
    }
    return false;
}

void Write(TextLabel* target, const std::string& text) {
    if (target != nullptr) target->text = text;
}

}  // namespace

std::string LanguageFieldName(std::string_view prefix, const LanguageKey& key) {
    // Images are never joined, whatever the prefix. "Level" gives "StrJpLevel" under "Jp" but
    // "StrGerman_Level" under "German", and the image "Rate" gives "SprEng_Rate" under "Eng".
    const bool joined = !key.image && (prefix == "Jp" || prefix == "Eng") && JoinedForJpAndEng(key.name);
    return std::string(key.image ? "Spr" : "Str") + std::string(prefix) + (joined ? "" : "_") + key.name;
}

LanguageSet EnglishLanguageSet() {
    LanguageSet english;
    english.AreYouSure = "Back to the menu?";
    english.Exit = "Yes";
    english.IfYouLikeThisGame = "Enjoying Tessellia?";
    english.Rate = "Rate";
    english.LoadingTip = "Tip";
    english.Tips1 = "You can't destroy this line";
    english.Tips2 = "This booster can destroy 3x3 blocks area";
    english.Tips3 = "This booster can detroy row and column";
    english.Tips4 = "This booster can detroy one of three blocks below";
    english.Tips6 = "Detroy line to save baby cats";
    english.Tips17 = "You can't detroy this block!";
    english.Level = "LEVEL";
    english.ShowVideoAdsInfo = "Watch short video to receive this booster.";
    english.NoThanks = "No thanks";
    english.NextLevel = "NEXT LEVEL";
    english.Updating = "Updating...";
    english.QuestScore = "SCORE";
    english.ContinuePlaying = "continue playing?";
    return english;
}

LanguageSets LoadLanguageSets(const Resources& resources) {
    LanguageSets sets;
    // English goes in before anything is read, so each early return and each skipped key below
    // leaves a usable text behind.
    sets.fill(EnglishLanguageSet());
    const auto text = resources.ReadText(kLanguageFile);
    if (!text) {
        LogLine(std::string("Language sets missing: ") + kLanguageFile + "; every set shows English");
        return sets;
    }
    const auto json = ParseUntrustedJson(*text);
    // The order matters: a failed parse gives no value to look into, and "sets" may be looked up
    // only once the root is known to be an object.
    if (!json || !json->is_object() || !json->contains("sets") || !(*json)["sets"].is_object()) {
        LogLine(std::string("Language sets unreadable: ") + kLanguageFile + "; every set shows English");
        return sets;
    }
    const auto& stored = (*json)["sets"];
    // `k` indexes both the prefixes and the sets, so the two must keep the same order; kEnglishSet
    // is right only while "Eng" stays at index 9.
    for (size_t k = 0; k < kLanguagePrefixes.size(); ++k) {
        const std::string prefix(kLanguagePrefixes[k]);
        const auto entry = stored.find(prefix);
        if (entry == stored.end() || !entry->is_object()) {
            LogLine("Language sets: no set " + prefix + "; it shows English");
            continue;
        }
        for (const LanguageKey& key : kLanguageKeys) {
            const auto value = entry->find(key.name);
            if (value == entry->end() || !value->is_string()) {
                LogLine("Language sets: " + LanguageFieldName(prefix, key) + " is missing; it shows English");
                continue;
            }
            // The key's member pointer picks the string to replace, so a text is read from the
            // file only if kLanguageKeys lists it.
            sets[k].*key.field = value->get<std::string>();
        }
    }
    return sets;
}

// The reference points into this component's own `sets`, so it must not outlive the component.
const LanguageSet& LoadLanguage::Set(std::string_view prefix) const {
    for (size_t k = 0; k < kLanguagePrefixes.size(); ++k) {
        if (kLanguagePrefixes[k] == prefix) return sets[k];
    }
    return sets[kEnglishSet];
}

// Writes each text of the English set except Level, which has no target here. These may be the
// file's English texts, not the built-in ones.
void LoadLanguage::Awake() {
    // The play scene speaks English on every device.
    const LanguageSet& english = sets[kEnglishSet];
    Write(AreYouSure, english.AreYouSure);
    Write(Exit, english.Exit);
    Write(IfYouLikeThisGame, english.IfYouLikeThisGame);
    Write(Rate, english.Rate);
    Write(LoadingTip, english.LoadingTip);
    // The tips go to their controller as plain strings, not to labels, so the null check covers
    // all six at once.
    if (Tips != nullptr) {
        Tips->Tips1 = english.Tips1;
        Tips->Tips2 = english.Tips2;
        Tips->Tips3 = english.Tips3;
        Tips->Tips4 = english.Tips4;
        Tips->Tips6 = english.Tips6;
        Tips->Tips17 = english.Tips17;
    }
    Write(TxtShowVideoAdsInfo, english.ShowVideoAdsInfo);
    Write(TxtNoThanks, english.NoThanks);
    Write(TxtNextLevel, english.NextLevel);
    Write(TxtUpdating, english.Updating);
    for (TextLabel* score : {TxtQuestScore, TxtQuestScoreLose, TxtQuestScoreWin, TxtQuestScoreGoal})
        Write(score, english.QuestScore);
    Write(TxtInfo, english.ContinuePlaying);
    Write(TxtNoThanks_PopupShowVideoAdsContinueGame, english.NoThanks);
    // Labels size themselves to their text: there is no native size to restore.
}

}  // namespace tess
