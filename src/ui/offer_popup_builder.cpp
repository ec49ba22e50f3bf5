#include "ui/offer_popup_builder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "ui/popup_card.h"
#include "ui/popup_show_video_ads.h"
#include "ui/popup_show_video_ads_continue_game.h"
#include "ui/widgets.h"

namespace tess {
namespace {

// Over the board, the tray and the top bar; under the rate and quit questions.
constexpr PopupDepth kOfferDepth{110, 52};
constexpr Vec2 kOfferCard{8.0f, 9.2f};
constexpr Vec2 kOfferWatchButton{5.4f, 5.4f * 150.0f / 420.0f};
// The two answers one under the other, apart, and clear of the card's lower edge.
constexpr float kWatchY = -1.65f;
constexpr float kNoThanksY = -3.5f;
constexpr float kOfferShowSeconds = 0.32f;
constexpr float kOfferHideSeconds = 0.24f;
constexpr float kOfferShadeAlpha = 0.62f;
constexpr Color kOfferGold{1.0f, 0.78f, 0.2f, 1};

// "ShowVideo": the card grows in with a little overshoot while the shade darkens; "HideVideo":
// it shrinks and drops away while the shade clears, then raises EndAnimation.
void AddOfferStates(Node& popup, Node& card, SpriteRenderer& shade) {
    auto& animator = popup.AddComponent<Animator>();
    AnimatorState show;
    show.name = PopupShowVideoAds::kShowState;
    show.length = kOfferShowSeconds;
    show.apply = [&card, &shade](Node&, float t) {
        const float scale = 0.6f + 0.4f * Evaluate(Ease::OutBack, t);
        card.localScale = {scale, scale, 1};
        card.localPosition.y = 0;
        shade.color.a = kOfferShadeAlpha * std::min(1.0f, t * 2);
    };
    show.events = {{0.02f, "PlaySound"}};
    animator.AddState(std::move(show));

    AnimatorState hide;
    hide.name = PopupShowVideoAds::kHideState;
    hide.length = kOfferHideSeconds;
    hide.apply = [&card, &shade](Node&, float t) {
        const float k = Evaluate(Ease::InQuad, t);
        const float scale = 1 - 0.4f * k;
        card.localScale = {scale, scale, 1};
        card.localPosition.y = -2.5f * k;
        shade.color.a = kOfferShadeAlpha * (1 - k);
    };
    hide.events = {{0.01f, "PlaySoundEnd"}, {kOfferHideSeconds, "EndAnimation"}};
    animator.AddState(std::move(hide));
}

// The green button that asks for the advertisement: a video mark beside its caption.
Button& WatchButton(Node& card, const std::string& caption, float y, std::function<void()> onClick) {
    const PopupDepth& depth = kOfferDepth;
    Button& button = CreateButton(card, "ButtonWatchVideo", "button_green", kOfferWatchButton, {0, y, 0},
                                  depth.Button(), std::move(onClick), depth.ButtonPick());
    CreateSprite(button.node(), "Icon", "icon_video", {0.9f, 0.9f}, {-1.75f, 0.06f, 0}, depth.Icon());
    AddCaption(button.node(), caption, 0.72f, kOfferWatchButton.x * 0.55f, depth.Caption(),
               {0.45f, 0.08f, 0});
    return button;
}

// "No thanks" under the main button: plain text, as a decline should be quieter than the offer.
void NoThanksButton(Node& card, float y, std::function<void()> onClick) {
    const PopupDepth& depth = kOfferDepth;
    Button& button = CreateButton(card, "ButtonNoThank", "button_grey", {3.6f, 3.6f * 150.0f / 420.0f},
                                  {0, y, 0}, depth.Button(), std::move(onClick), depth.ButtonPick());
    AddCaption(button.node(), "No thanks", 0.6f, 2.8f, depth.Caption(), {0, 0.06f, 0});
}

// The shade, and the popup node with its card, under a hidden root.
struct OfferFrame {
    Node* root;
    Node* popup;
    Node* card;
    SpriteRenderer* shade;
};

OfferFrame BuildOfferFrame(Node& parent, const std::string& rootName, const std::string& popupName,
                           const std::string& title) {
    Node& root = parent.CreateChild(rootName);
    // The popup is the root's first child: the gift icon and the tests find the component there.
    Node& popup = root.CreateChild(popupName);
    SpriteRenderer& shade = BuildPopupShade(popup, kOfferDepth, kOfferShadeAlpha);
    Node& card = BuildPopupCard(popup, kOfferDepth, kOfferCard, {}, title, false);
    return {&root, &popup, &card, &shade};
}

}  // namespace

Node& BuildPanelShowVideoAds(Node& parent) {
    OfferFrame frame = BuildOfferFrame(parent, "PanelShowVideoAds", "PopupShowVideoAds", "Free booster");
    auto& offer = frame.popup->AddComponent<PopupShowVideoAds>();
    Node& card = *frame.card;
    const PopupDepth& depth = kOfferDepth;
    // What the booster is: a piece that clears the cells under it.
    CreateSprite(card, "Glow", "star_burst", {3.6f, 3.6f}, {0, 1.5f, 0}, depth.Button() - 1).color =
        kOfferGold;
    Node& gift =
        CreateSprite(card, "Booster", "button_round_green", {2.1f, 2.1f}, {0, 1.5f, 0}, depth.Button())
            .node();
    CreateSprite(gift, "Icon", "icon_gift", {1.25f, 1.25f}, {0, 0.04f, 0}, depth.Icon());
    CreateCardText(card, "TxtShowVideoAdsInfo", "Watch short video to receive this booster.", 0.5f, 6.8f,
                   {0, -0.3f, 0}, depth.Caption());
    WatchButton(card, "Watch", kWatchY, [&offer] { offer.ButtonWatchVideo(); });
    NoThanksButton(card, kNoThanksY, [&offer] { offer.ButtonNoThank(); });
    AddOfferStates(*frame.popup, card, *frame.shade);
    frame.root->SetActive(false);
    return *frame.root;
}

Node& BuildShowVideoAdsContinueGame(Node& parent) {
    OfferFrame frame =
        BuildOfferFrame(parent, "ShowVideoAdsContinueGame", "PopupShowVideoAdsContinueGame", "Continue?");
    auto& offer = frame.popup->AddComponent<PopupShowVideoAdsContinueGame>();
    Node& card = *frame.card;
    const PopupDepth& depth = kOfferDepth;
    CreateSprite(card, "Ring", "level_halo", {3.1f, 3.1f}, {0, 1.5f, 0}, depth.Button() - 1).color =
        kOfferGold;
    CreateSprite(card, "Clock", "button_round_orange", {2.1f, 2.1f}, {0, 1.5f, 0}, depth.Button());
    TextLabel& count = CreateLabel(card, "TextCountDown", "8", 1.2f, {0, 1.57f, 0}, depth.Caption());
    offer.TextCountDown = &count;
    CreateCardText(card, "TxtInfo", "continue playing?", 0.62f, 6.8f, {0, -0.3f, 0}, depth.Caption());
    WatchButton(card, "Continue", kWatchY, [&offer] { offer.ButtonWatchVideo(); });
    NoThanksButton(card, kNoThanksY, [&offer] { offer.ButtonNoThank(); });
    AddOfferStates(*frame.popup, card, *frame.shade);
    frame.root->SetActive(false);
    return *frame.root;
}

}  // namespace tess
