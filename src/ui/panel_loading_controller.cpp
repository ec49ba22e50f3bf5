/*
 * Picks the language set whose three titles the loading panel shows, then gives the screen over to
 * the home panel. One table ties each set's prefix to its three string members, and both filling
 * and reading the captions go through it. The sets have to be filled in before Start runs, because
 * Start copies the strings into the labels once and a later change to the fields does not reach
 * them. Awake binds the hand-over by name, which is how the animation's event reaches LoadGame.
 */
#include "ui/panel_loading_controller.h"

#include <array>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {

namespace {

// Holds pointers to members rather than to strings, so one constant table serves any panel;
// `this->*` picks the actual field.
struct CaptionFields {
    std::string_view prefix;
    std::string PanelLoadingController::*challenge;
    std::string PanelLoadingController::*classic;
    std::string PanelLoadingController::*loading;
};

using P = PanelLoadingController;
// A set whose prefix has no row here is skipped by SetCaptionSets, even when the content supplies
// it. The "SprEng_" row must stay: CaptionsOf relies on finding it for unknown prefixes.
constexpr std::array<CaptionFields, 10> kFields = {{
    {"SprJp_", &P::SprJp_Challenge, &P::SprJp_Classic, &P::SprJp_Loading},
    {"SprEng_", &P::SprEng_Challenge, &P::SprEng_Classic, &P::SprEng_Loading},
    {"SprTayBaNha_", &P::SprTayBaNha_Challenge, &P::SprTayBaNha_Classic, &P::SprTayBaNha_Loading},
    {"SprBoDaoNha_", &P::SprBoDaoNha_Challenge, &P::SprBoDaoNha_Classic, &P::SprBoDaoNha_Loading},
    {"SprChina_", &P::SprChina_Challenge, &P::SprChina_Classic, &P::SprChina_Loading},
    {"SprGerman_", &P::SprGerman_Challenge, &P::SprGerman_Classic, &P::SprGerman_Loading},
    {"SprArab_", &P::SprArab_Challenge, &P::SprArab_Classic, &P::SprArab_Loading},
    {"SprKorean_", &P::SprKorean_Challenge, &P::SprKorean_Classic, &P::SprKorean_Loading},
    {"SprFrench_", &P::SprFrench_Challenge, &P::SprFrench_Classic, &P::SprFrench_Loading},
    {"SprRussian_", &P::SprRussian_Challenge, &P::SprRussian_Classic, &P::SprRussian_Loading},
}};

const CaptionFields* FieldsOf(std::string_view prefix) {
    for (const auto& fields : kFields) {
        if (fields.prefix == prefix) return &fields;
    }
    return nullptr;
}

}  // namespace

void PanelLoadingController::SetCaptionSets(const std::map<std::string, ModeCaptions>& sets) {
    for (const auto& fields : kFields) {
        const auto found = sets.find(std::string(fields.prefix));
        // A missing set is filled with English, so each call overwrites every field. A set that is
        // present but has empty titles is stored as it is; Start covers those gaps.
        const ModeCaptions captions = found != sets.end() ? found->second : EnglishCaptions();
        this->*fields.challenge = captions.Challenge;
        this->*fields.classic = captions.Classic;
        this->*fields.loading = captions.Loading;
    }
}

ModeCaptions PanelLoadingController::CaptionsOf(std::string_view prefix) const {
    const CaptionFields* fields = FieldsOf(prefix);
    if (fields == nullptr) fields = FieldsOf("SprEng_");
    return {this->*fields->challenge, this->*fields->classic, this->*fields->loading};
}

void PanelLoadingController::Awake() {
    BindOperation(kLoadGameEvent, [this] { LoadGame(); });
}

void PanelLoadingController::Start() {
    chosenSet_ = std::string(CaptionSetForLanguage(Engine::Get().Platform().SystemLanguage()));
    ModeCaptions captions = CaptionsOf(chosenSet_);
    // A set the scene left empty shows English rather than a blank title.
    const ModeCaptions english = EnglishCaptions();
    // Each title falls back on its own: a set with only Loading empty keeps its own Challenge and
    // Classic.
    if (captions.Challenge.empty()) captions.Challenge = english.Challenge;
    if (captions.Classic.empty()) captions.Classic = english.Classic;
    if (captions.Loading.empty()) captions.Loading = english.Loading;
    // Labels size themselves to their text, so there is no native size to restore.
    if (Challenge != nullptr) Challenge->text = captions.Challenge;
    if (Classic != nullptr) Classic->text = captions.Classic;
    if (Loading != nullptr) Loading->text = captions.Loading;
}

void PanelLoadingController::LoadGame() {
    if (PanelHome != nullptr) PanelHome->SetActive(true);
    node().SetActive(false);
}

}  // namespace tess
