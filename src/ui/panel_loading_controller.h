#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "ui/menu_captions.h"

namespace tess {

class Node;
class TextLabel;

// The loading panel of the menu: it shows the titles of the system language and plays the
// loading animation, whose event at the end calls LoadGame to hand over to the home panel.
// The scene sets every field; the panel holds no other state than the set it chose.
//
// The shipped art has no per-language title images, so the three "images" are text labels
// and each caption field holds the title's text.
class PanelLoadingController : public Component {
public:
    // The name of the loading animation's state, and of the operation its event calls.
    static constexpr const char* kLoadingState = "PanelLoading";
    static constexpr const char* kLoadGameEvent = "LoadGame";

    Node* PanelHome = nullptr;
    TextLabel* Challenge = nullptr;
    TextLabel* Classic = nullptr;
    TextLabel* Loading = nullptr;
    std::string SprJp_Challenge, SprJp_Classic, SprJp_Loading;
    std::string SprEng_Challenge, SprEng_Classic, SprEng_Loading;
    std::string SprTayBaNha_Challenge, SprTayBaNha_Classic, SprTayBaNha_Loading;
    std::string SprBoDaoNha_Challenge, SprBoDaoNha_Classic, SprBoDaoNha_Loading;
    std::string SprChina_Challenge, SprChina_Classic, SprChina_Loading;
    std::string SprGerman_Challenge, SprGerman_Classic, SprGerman_Loading;
    std::string SprArab_Challenge, SprArab_Classic, SprArab_Loading;
    std::string SprKorean_Challenge, SprKorean_Classic, SprKorean_Loading;
    std::string SprFrench_Challenge, SprFrench_Classic, SprFrench_Loading;
    std::string SprRussian_Challenge, SprRussian_Classic, SprRussian_Loading;

    // Fills the caption fields from the sets read from the content, as the scene does.
    void SetCaptionSets(const std::map<std::string, ModeCaptions>& sets);
    // The captions of one set by its prefix ("SprEng_"); English for an unknown prefix.
    ModeCaptions CaptionsOf(std::string_view prefix) const;
    // The prefix chosen for the system language when the panel started.
    const std::string& ChosenSet() const { return chosenSet_; }

    void Awake() override;
    // Picks the set of the system language and shows its three titles.
    void Start() override;
    // Shows the home panel; the loading panel gives way to it.
    void LoadGame();

private:
    std::string chosenSet_;
};

}  // namespace tess
