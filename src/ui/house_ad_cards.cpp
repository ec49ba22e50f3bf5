/*
 * Builds the banner and three full-screen cards once, all hidden, and then keeps them in step with
 * the provider by polling it every frame. BuildHouseAdCards makes the root and hands its component
 * to the builders, which store in it the nodes and labels that change later. Update reads the
 * provider and writes to those nodes, so the provider holds the state and the component remembers
 * just which card last set the message. Presses run the other way: the buttons and the back key
 * meet in ButtonClose, which asks the provider to close, and a later Update hides the card once
 * the provider stops reporting it.
 */
#include "ui/house_ad_cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "services/house_ads.h"
#include "ui/menu_layout.h"
#include "ui/popup_card.h"
#include "ui/widgets.h"

namespace tess {

namespace {

using Card = HouseAdProvider::Card;

constexpr float kScreenAspect = 1080.0f / 1920.0f;
// Far larger than the 10.6875 x 19 backdrop, so presses still land on the card when the window
// shows more than the backdrop's own size.
constexpr Vec2 kShadeReach{200, 200};
constexpr float kCornerButton = 1.25f;
constexpr Vec2 kWideButton{5.4f, 5.4f * 150.0f / 420.0f};
constexpr Color kInk{0.17f, 0.13f, 0.31f, 1};
constexpr Color kSoftWhite{1, 1, 1, 0.85f};
// Indexed by the showcase's layout (value - 1) and by the rewarded card's progress row (k + 1), so
// a change of order or length affects both.
constexpr std::array<const char*, 7> kBlocks = {"block_red", "block_orange", "block_yellow", "block_green",
                                                "block_sky", "block_blue",   "block_purple"};

// What the interstitial says, one message per showing in turn.
struct Message {
    const char* headline;
    const char* line;
};
constexpr std::array<Message, 3> kInterstitialMessages = {{
    {"Fill a row or a column", "and watch it clear!"},
    {"Clear lines together", "for a big combo bonus"},
    {"Your best score is waiting", "one more game?"},
}};

// What the banner says, one tip after another.
constexpr std::array<const char*, 4> kBannerTips = {
    "Tessellia: clear two lines at once for a combo!",
    "Tessellia: keep a spot free for the long pieces",
    "Tessellia: every Classic move is saved",
    "Tessellia: share your best score with friends",
};

// Draw orders within a card are steps above UiLayer::AdCard: 0 for the backdrop, 2 to 6 for the
// content, 8 to 12 for buttons, the tag and what is written on them.
int Layer(int step) {
    return UiLayer::AdCard + step;
}

// A card's ground: the whole screen, opaque, taking every press.
Node& BuildCard(Node& parent, const std::string& name) {
    // The common base of the three cards. It comes back inactive, and the callers add their
    // content to the inactive node; UpdateCards is what turns it on.
    Node& card = parent.CreateChild(name);
    card.AddComponent<KeepScreenSize>();
    SpriteRenderer& backdrop = CreateSprite(card, "Backdrop", "bg_menu", {10.6875f, 19}, {}, Layer(0));
    backdrop.node().AddComponent<CoverScreen>(kScreenAspect);
    // The ground is picked at UiPick::AdCard, while the card's buttons use AdCard + 5 and so stay
    // above it. A button at the ground's own value would compete with it for the press.
    backdrop.node().AddComponent<BoxCollider2D>(kShadeReach, UiPick::AdCard);

    // The tag that says it is an advertisement, in the top left corner.
    Node& badge = card.CreateChild("AdBadge");
    // On a screen 19 units high the top edge is at 9.5, and 9.5 - 0.95 = 8.55, so the position
    // agrees with the anchor's inset on the next line.
    badge.localPosition = {-4.25f, 8.55f, 0};
    badge.AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Top, 0.95f);
    CreateSprite(badge, "Tag", "ad_badge", {1.3f, 0.65f}, {}, Layer(10));
    TextLabel& word = CreateLabel(badge, "Word", "Ad", 0.4f, {0, 0.04f, 0}, Layer(12));
    word.color = kInk;
    word.outline = false;
    card.SetActive(false);
    return card;
}

// Returns the corner node and not the button, so that a caller can hide the button and its icon
// together. The click handler keeps a reference to the component, which must therefore live as
// long as the button.
Node& BuildCloseButton(Node& card, HouseAdCards& cards) {
    Node& corner = card.CreateChild("CloseCorner");
    corner.localPosition = {4.35f, 8.55f, 0};
    corner.AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Top, 0.95f);
    Button& close = CreateButton(
        corner, "ButtonClose", "button_round_red", {kCornerButton, kCornerButton}, {}, Layer(10),
        [&cards] { cards.ButtonClose(); }, UiPick::AdCard + 5);
    CreateSprite(close.node(), "Icon", "icon_close", {0.66f, 0.66f}, {0, 0.03f, 0}, Layer(12));
    return corner;
}

void BuildLogo(Node& card, float y) {
    Node& logo = card.CreateChild("Logo");
    logo.localPosition = {0, y, 0};
    CreateSprite(logo, "Plate", "logo_plate", {8.0f, 8.0f * 340.0f / 900.0f}, {}, Layer(4));
    TextLabel& name = CreateLabel(logo, "GameName", "Tessellia", 1.3f, {0, 0.1f, 0}, Layer(6));
    // The name is fitted to 5.4 units, well inside the plate's 8.
    name.node().AddComponent<FittedText>(1.3f, 5.4f);
}

// The text is fitted to a width of 9 units because some of these labels get new words while the
// card is in use, and a longer message must still stay on the card.
TextLabel& BuildLine(Node& card, const std::string& name, const std::string& text, float height, float y) {
    TextLabel& label = CreateLabel(card, name, text, height, {0, y, 0}, Layer(6));
    label.node().AddComponent<FittedText>(height, 9.0f);
    return label;
}

// A little board of 5 x 4 cells with its third row full, about to clear.
void BuildShowcase(Node& card, float y) {
    // Cells are centred on the board's node: columns 0 to 4 lie at x = -1.9 to 1.9, and rows 0 to
    // 3 at y = 1.425 down to -1.425.
    Node& board = card.CreateChild("Showcase");
    board.localPosition = {0, y, 0};
    constexpr float kCell = 0.95f;
    // Which cells hold a block (colour index + 1), row by row from the top.
    constexpr std::array<std::array<int, 5>, 4> kLayout = {{
        {0, 0, 4, 0, 0},
        {2, 0, 4, 4, 0},
        {1, 2, 3, 6, 7},
        {5, 5, 0, 6, 0},
    }};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const Vec3 at{kCell * (static_cast<float>(column) - 2), kCell * (1.5f - static_cast<float>(row)),
                          0};
            const std::string cell = std::to_string(row) + "_" + std::to_string(column);
            // The panels are 1.14 cells wide, so neighbours overlap and form one ground with a rim
            // around the grid.
            CreateSprite(board, "Panel" + cell, "colorBg", {kCell * 1.14f, kCell * 1.14f}, at, Layer(2));
            CreateSprite(board, "Cell" + cell, "sprGrid", {kCell, kCell}, at, Layer(3));
            // 0 leaves the cell empty; any other value is one more than its index in kBlocks, so 4
            // gives kBlocks[3], block_green.
            if (const int colour = kLayout[row][column]; colour > 0)
                CreateSprite(board, "Block" + cell, kBlocks[colour - 1], {kCell * 0.98f, kCell * 0.98f}, at,
                             Layer(4));
        }
    }
    // Sparkles at the ends of the full row.
    for (const float side : {-1.0f, 1.0f}) {
        // The full row has index 2, at (1.5 - 2) = -0.5 cells, which is the height used here. At
        // 2.75 cells to each side the sparkles are centred just beyond the outer cells, whose
        // edges are at 2.5.
        SpriteRenderer& sparkle =
            CreateSprite(board, side < 0 ? "SparkleLeft" : "SparkleRight", "sparkle",
                         {kCell * 0.8f, kCell * 0.8f}, {side * kCell * 2.75f, kCell * -0.5f, 0}, Layer(5));
        sparkle.color = {1, 0.95f, 0.6f, 0.9f};
    }
}

void BuildInterstitial(Node& parent, HouseAdCards& cards) {
    Node& card = BuildCard(parent, "HouseAdInterstitial");
    cards.interstitial = &card;
    // The close corner and the wait pill below share one place, and UpdateCards shows exactly one
    // of them according to CanClose.
    cards.interstitialClose = &BuildCloseButton(card, cards);
    // Until the close button comes, the seconds left stand in its place.
    Node& wait = card.CreateChild("CloseWait");
    wait.localPosition = {4.35f, 8.55f, 0};
    wait.AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Top, 0.95f);
    CreateSprite(wait, "Pill", "counter_pill", {1.25f, 1.25f * 110.0f / 280.0f * 2.0f}, {}, Layer(10));
    cards.interstitialCountdown = &CreateLabel(wait, "Seconds", "3", 0.55f, {0, 0.02f, 0}, Layer(12));

    BuildLogo(card, 5.2f);
    BuildShowcase(card, 0.9f);
    // The first message is a placeholder for the layout; UpdateCards writes the proper one when a
    // new card comes up.
    cards.interstitialHeadline =
        &BuildLine(card, "Headline", kInterstitialMessages[0].headline, 0.78f, -2.6f);
    cards.interstitialLine = &BuildLine(card, "Line", kInterstitialMessages[0].line, 0.6f, -3.55f);
    cards.interstitialLine->color = kSoftWhite;
    TextLabel& footer = BuildLine(card, "Footer", "Tessellia, the block puzzle", 0.42f, -7.4f);
    footer.color = kSoftWhite;
    // The footer is tied to the bottom edge, unlike the lines above it, so it moves outwards on a
    // taller screen: -9.5 + 2.1 = -7.4 at a height of 19.
    footer.node().AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Bottom, 2.1f);
}

void BuildRewarded(Node& parent, HouseAdCards& cards) {
    Node& card = BuildCard(parent, "HouseAdRewarded");
    cards.rewarded = &card;
    // The returned corner is not kept, since this close button is never hidden on its own. A press
    // while the provider refuses to close is dropped in ButtonClose.
    BuildCloseButton(card, cards);
    BuildLogo(card, 5.6f);
    cards.rewardedTitle = &BuildLine(card, "Title", "Your reward is on its way", 0.72f, 2.75f);

    Node& count = card.CreateChild("Count");
    count.localPosition = {0, 0.6f, 0};
    CreateSprite(count, "Star", "star", {3.0f, 3.0f}, {}, Layer(4));
    cards.rewardedCount = &CreateLabel(count, "Seconds", "5", 1.1f, {0, -0.05f, 0}, Layer(6));
    cards.rewardedCount->color = kInk;
    cards.rewardedCount->outline = false;
    // The tick has the same place and order as the number, and the two are swapped when the reward
    // is complete.
    SpriteRenderer& check = CreateSprite(count, "Done", "icon_check", {1.3f, 1.3f}, {0, -0.05f, 0}, Layer(6));
    check.color = kInk;
    check.node().SetActive(false);
    cards.rewardedDone = &check.node();

    // One cell fills with a block every second.
    Node& track = card.CreateChild("Progress");
    track.localPosition = {0, -2.0f, 0};
    for (size_t k = 0; k < cards.rewardedBlocks.size(); ++k) {
        // The offset of 2 centres a row of five: k = 0 gives x = -2.2 and k = 4 gives 2.2. With
        // another array length the row would be off centre.
        const Vec3 at{1.1f * (static_cast<float>(k) - 2), 0, 0};
        CreateSprite(track, "Panel" + std::to_string(k), "colorBg", {1.14f, 1.14f}, at, Layer(2));
        CreateSprite(track, "Cell" + std::to_string(k), "sprGrid", {1.0f, 1.0f}, at, Layer(3));
        // k + 1 skips the red block, so the five cells run from block_orange to block_blue. The
        // index must stay within kBlocks if rewardedBlocks grows.
        Node& block =
            CreateSprite(track, "Block" + std::to_string(k), kBlocks[k + 1], {0.98f, 0.98f}, at, Layer(4))
                .node();
        block.SetActive(false);
        cards.rewardedBlocks[k] = &block;
    }
    TextLabel& thanks = BuildLine(card, "Thanks", "Thanks for playing Tessellia!", 0.52f, -3.4f);
    thanks.color = kSoftWhite;

    Button& go = CreateButton(
        card, "ButtonContinue", "button_green", kWideButton, {0, -5.2f, 0}, Layer(8),
        [&cards] { cards.ButtonClose(); }, UiPick::AdCard + 5);
    AddCaption(go.node(), "Continue", 0.8f, kWideButton.x * 0.72f, Layer(10), {0, 0.08f, 0});
    // Hidden until the reward is complete; UpdateCards shows it in the same frame as the tick.
    go.node().SetActive(false);
    cards.rewardedContinue = &go.node();
}

// This card has no close corner, so Continue and the back key are its ways out. Its texts are
// fixed, and the card node is all that has to be stored.
void BuildAppOpen(Node& parent, HouseAdCards& cards) {
    Node& card = BuildCard(parent, "HouseAdAppOpen");
    cards.appOpen = &card;
    BuildLogo(card, 4.6f);
    BuildLine(card, "Welcome", "Welcome back!", 1.0f, 1.2f);
    TextLabel& line = BuildLine(card, "Line", "Your game is right where you left it", 0.55f, 0.1f);
    line.color = kSoftWhite;
    Button& go = CreateButton(
        card, "ButtonContinue", "button_green", kWideButton, {0, -2.4f, 0}, Layer(8),
        [&cards] { cards.ButtonClose(); }, UiPick::AdCard + 5);
    AddCaption(go.node(), "Continue", 0.8f, kWideButton.x * 0.72f, Layer(10), {0, 0.08f, 0});
}

void BuildBanner(Node& parent, HouseAdCards& cards) {
    Node& banner = parent.CreateChild("HouseAdBanner");
    cards.banner = &banner;
    // The size here is the layout size of 10.6875 x 1.5; UpdateBanner replaces it with the real
    // one and scales the content to match.
    cards.bannerStrip = &CreateSprite(banner, "Strip", "ad_banner", {10.6875f, 1.5f}, {}, UiLayer::AdBanner);
    // Presses on the strip stay there: the layout leaves it free of the game's own controls.
    cards.bannerStrip->node().AddComponent<BoxCollider2D>(Vec2{10.6875f, 1.5f}, UiPick::AdBanner);
    Node& content = banner.CreateChild("Content");
    cards.bannerContent = &content;
    CreateSprite(content, "Tag", "ad_badge", {0.9f, 0.45f}, {-4.55f, 0, 0}, UiLayer::AdBanner + 2);
    TextLabel& word = CreateLabel(content, "Word", "Ad", 0.28f, {-4.55f, 0.03f, 0}, UiLayer::AdBanner + 4);
    word.color = kInk;
    word.outline = false;
    CreateSprite(content, "Block", "block_green", {0.62f, 0.62f}, {-3.6f, 0, 0}, UiLayer::AdBanner + 2);
    cards.bannerText =
        &CreateLabel(content, "Tip", kBannerTips[0], 0.4f, {0.55f, 0, 0}, UiLayer::AdBanner + 4);
    cards.bannerText->node().AddComponent<FittedText>(0.4f, 7.4f);
    banner.SetActive(false);
}

}  // namespace

void HouseAdCards::Update() {
    // Without a provider nothing is touched, and everything stays hidden as it was built.
    if (provider == nullptr) return;
    UpdateBanner();
    UpdateCards();
}

// Recomputes place and size from the camera and screen on every frame, so the strip follows a
// resized window or a moved camera.
void HouseAdCards::UpdateBanner() {
    const bool shown = provider->IsBannerShown();
    SetShown(banner, shown);
    if (!shown || banner == nullptr) return;
    const Engine& engine = Engine::Get();
    const float halfHeight = VisibleHalfHeight(engine);
    // Converts pixels to world units by the share of the screen's height: 150 pixels of 1920 with
    // a half height of 9.5 give 150 * 19 / 1920, about 1.48 units. The max keeps a screen height
    // of 0 from dividing by zero.
    const float height = provider->BannerHeightPixels() * 2 * halfHeight /
                         static_cast<float>(std::max(engine.screen.height, 1));
    const float width = 2 * VisibleHalfWidth(engine);
    const float centre = engine.camera.position.y;
    const bool top = provider->BannerPlace() == BannerPosition::Top;
    // The position is the strip's centre, half its height inside the edge: with the camera at 0, a
    // half height of 9.5 and a strip of 1.5, it is 8.75 or -8.75.
    banner->SetPosition({engine.camera.position.x,
                         top ? centre + halfHeight - height / 2 : centre - halfHeight + height / 2, 0});
    if (bannerStrip != nullptr) {
        bannerStrip->size = {width, height};
        // The press area must change with the picture, or presses beside the strip would be caught
        // or presses on it missed.
        if (auto* box = bannerStrip->node().GetComponent<BoxCollider2D>()) box->size = {width, height};
    }
    // The content is laid out for a 1.5 unit strip; it keeps to the strip's height.
    if (bannerContent != nullptr) {
        // The smaller ratio wins so that the content fits both ways: a strip 0.75 high at full
        // width gives min(0.5, 1) = 0.5.
        const float scale = std::min(height / 1.5f, width / 10.6875f);
        bannerContent->localScale = {scale, scale, 1};
    }
    if (bannerText != nullptr) {
        // The tip follows from the clock, with no counter to keep: at 20 seconds 20 / 8 is cut to
        // 2, the third tip, and at 32 seconds 4 % 4 is back at the first.
        const auto tip = static_cast<size_t>(engine.time.realTime / kTipSeconds) % kBannerTips.size();
        bannerText->text = kBannerTips[tip];
    }
}

// The three cards are compared with one value, so at most one is shown. All three are set before
// the early return, which is how the last card gets hidden.
void HouseAdCards::UpdateCards() {
    const Card card = provider->Showing();
    SetShown(interstitial, card == Card::Interstitial);
    SetShown(rewarded, card == Card::Rewarded);
    SetShown(appOpen, card == Card::AppOpen);
    if (card == Card::None) return;
    // messageShown_ starts at -1, so a count of 0 or more is new the first time. This runs for any
    // kind of card, so the message follows the provider's count and not a count of interstitials.
    if (provider->CardsShown() != messageShown_) {
        // A new card: the next message.
        messageShown_ = provider->CardsShown();
        // Counts 1, 2 and 3 give messages 0, 1 and 2, and 4 starts again at 0. The max keeps a
        // count of 0 from turning into a huge unsigned index.
        const auto next = static_cast<size_t>(std::max(messageShown_ - 1, 0)) % kInterstitialMessages.size();
        const Message& message = kInterstitialMessages[next];
        if (interstitialHeadline != nullptr) interstitialHeadline->text = message.headline;
        if (interstitialLine != nullptr) interstitialLine->text = message.line;
    }
    if (card == Card::Interstitial) {
        const bool canClose = provider->CanClose();
        SetShown(interstitialClose, canClose);
        if (interstitialCountdown != nullptr) {
            // The label's parent is hidden, so that the pill goes away with the number.
            SetShown(interstitialCountdown->node().Parent(), !canClose);
            const double left = HouseAdProvider::kInterstitialCloseSeconds - provider->SecondsOnScreen();
            // Rounding up shows 3 while 2.3 seconds are left. The floor of 1 avoids a "0" when the
            // time has run out but CanClose is still false.
            interstitialCountdown->text = std::to_string(std::max(1, static_cast<int>(std::ceil(left))));
        }
    } else if (card == Card::Rewarded) {
        const double left = provider->RewardSecondsLeft();
        const bool done = left <= 0;
        if (rewardedCount != nullptr) rewardedCount->text = std::to_string(static_cast<int>(std::ceil(left)));
        SetShown(rewardedCount != nullptr ? &rewardedCount->node() : nullptr, !done);
        SetShown(rewardedDone, done);
        if (rewardedTitle != nullptr)
            rewardedTitle->text = done ? "Reward earned!" : "Your reward is on its way";
        // Whole seconds on screen light the cells from the left: 2.7 seconds fill cells 0 and 1,
        // and from 5 seconds on all five are filled.
        const auto filled = static_cast<size_t>(std::floor(provider->SecondsOnScreen()));
        for (size_t k = 0; k < rewardedBlocks.size(); ++k) SetShown(rewardedBlocks[k], k < filled);
        SetShown(rewardedContinue, done);
    }
}

void HouseAdCards::ButtonClose() {
    // The provider decides here for every way out, so an early press makes no sound and changes
    // nothing.
    if (provider == nullptr || !provider->CanClose()) return;
    PlayUiSound(&AudioManager::Tap_back);
    provider->CloseCard();
}

bool HouseAdCards::HandleBack() {
    if (provider == nullptr || provider->Showing() == Card::None) return false;
    // The close may be refused, but the key still counts as used because a card was on screen.
    ButtonClose();
    return true;
}

HouseAdCards& BuildHouseAdCards(Node& parent, HouseAdProvider* provider) {
    // The root stays active because the component's Update runs on it; just the banner and the
    // cards below it are hidden. The provider is kept as a plain pointer and must outlive the
    // component.
    Node& root = parent.CreateChild("HouseAds");
    auto& cards = root.AddComponent<HouseAdCards>();
    cards.provider = provider;
    BuildBanner(root, cards);
    BuildInterstitial(root, cards);
    BuildRewarded(root, cards);
    BuildAppOpen(root, cards);
    return cards;
}

}  // namespace tess
