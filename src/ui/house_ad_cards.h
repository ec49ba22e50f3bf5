#pragma once

#include <array>

#include "engine/component.h"

namespace tess {

class HouseAdProvider;
class Node;
class SpriteRenderer;
class TextLabel;

// Draws the desktop's house ads (HouseAdProvider) over whatever scene is on screen: the banner
// strip along the bottom edge, and the full-screen interstitial, rewarded and app-open cards.
// It lives in the persistent scene, beside the ads manager, so an ad survives the scene change
// its callback may start. Each frame it shows what the provider has on screen; its close
// buttons and the back key are the player's way out, and they close only what the provider
// lets close (an interstitial after its first seconds). A card takes every press meant for the
// game under it.
class HouseAdCards : public Component {
public:
    static constexpr float kTipSeconds = 8.0f;

    HouseAdProvider* provider = nullptr;

    // Set by the builder.
    Node* banner = nullptr;
    SpriteRenderer* bannerStrip = nullptr;
    Node* bannerContent = nullptr;
    TextLabel* bannerText = nullptr;
    Node* interstitial = nullptr;
    Node* interstitialClose = nullptr;
    TextLabel* interstitialCountdown = nullptr;
    TextLabel* interstitialHeadline = nullptr;
    TextLabel* interstitialLine = nullptr;
    Node* rewarded = nullptr;
    TextLabel* rewardedTitle = nullptr;
    TextLabel* rewardedCount = nullptr;
    Node* rewardedDone = nullptr;
    std::array<Node*, 5> rewardedBlocks{};
    Node* rewardedContinue = nullptr;
    Node* appOpen = nullptr;

    void Update() override;

    // The card's close button (and the continue buttons).
    void ButtonClose();
    // The platform's back action: closes the card on screen when it may be closed. True while a
    // card is on screen, so the game under it never hears the key.
    bool HandleBack();

private:
    void UpdateBanner();
    void UpdateCards();

    int messageShown_ = -1;
};

// Builds the cards hidden under `parent` (a node of the persistent scene) and returns them.
HouseAdCards& BuildHouseAdCards(Node& parent, HouseAdProvider* provider);

}  // namespace tess
