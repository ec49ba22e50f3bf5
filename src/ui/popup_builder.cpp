/*
 * Builds three popups from the same parts: a shade, a titled card, texts and buttons. In each
 * builder the control component is added before the buttons, because their click handlers capture
 * it by reference; the control and the buttons live in the same popup tree. A PopupDepth value
 * supplies the drawing and press orders of the whole popup, so its parts keep their order among
 * themselves. Each popup is switched off as the last step and waits to be shown.
 */
#include "ui/popup_builder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "ui/lose_popup_classic_confetti.h"
#include "ui/lose_popup_classic_control.h"
#include "ui/notice_pill.h"
#include "ui/panel_quit_level_map.h"
#include "ui/popup_card.h"
#include "ui/rate_popup_control.h"
#include "ui/widgets.h"

namespace tess {
namespace {

// Height over width: the game-over card, 8.4 wide, becomes about 10.27 high.
constexpr float kPanelAspect = 1100.0f / 900.0f;
// The heights come from the widths through one ratio, so the faces are not distorted: 5.4 gives
// about 1.93 and 3.3 about 1.18.
constexpr Vec2 kWideButton{5.4f, 5.4f * 150.0f / 420.0f};
constexpr Vec2 kHalfButton{3.3f, 3.3f * 150.0f / 420.0f};
constexpr float kPopupRoundButton = 1.45f;
constexpr Color kGold{1.0f, 0.78f, 0.2f, 1};

// The face and the icon take separate drawing orders from the depth, and the press order is a
// third value. The icon is a child of the button, so it moves and scales with it.
Button& RoundPopupButton(Node& card, const std::string& name, const std::string& face,
                         const std::string& icon, Vec3 position, const PopupDepth& depth,
                         std::function<void()> onClick) {
    Button& button = CreateButton(card, name, face, {kPopupRoundButton, kPopupRoundButton}, position,
                                  depth.Button(), std::move(onClick), depth.ButtonPick());
    CreateSprite(button.node(), "Icon", icon, {0.78f, 0.78f}, {0, 0.03f, 0}, depth.Icon());
    return button;
}

// The caption gets 72 % of the button's width, about 3.89 for the wide button and 2.38 for the
// half one, which leaves a margin at both ends.
Button& CaptionButton(Node& card, const std::string& name, const std::string& face,
                      const std::string& caption, Vec2 size, Vec3 position, const PopupDepth& depth,
                      std::function<void()> onClick) {
    Button& button = CreateButton(card, name, face, size, position, depth.Button(), std::move(onClick),
                                  depth.ButtonPick());
    AddCaption(button.node(), caption, 0.8f, size.x * 0.72f, depth.Caption(), {0, 0.08f, 0});
    return button;
}

// The play button's entry once the count is done: it grows in with a little overshoot.
AnimatorState PlayButtonEntry() {
    // The state takes its name from the control's own constant, so builder and control cannot
    // drift apart. The scale is written to the button's node, so the caption grows along with the
    // face.
    AnimatorState state;
    state.name = LosePopupClassicControl::kBestScoreIconShow;
    state.length = 0.35f;
    state.apply = [](Node& button, float t) {
        const float scale = Evaluate(Ease::OutBack, t);
        button.localScale = {scale, scale, 1};
    };
    return state;
}

}  // namespace

Node& BuildLosePopupClassic(Node& parent) {
    const PopupDepth depth = PlayPopupDepth::GameOver;
    Node& popup = parent.CreateChild("LosePopupClassic");
    auto& control = popup.AddComponent<LosePopupClassicControl>();
    BuildPopupShade(popup, depth, 0.7f);
    // With its centre at y = 0.3 the card reaches from about -4.83 to 5.43. Positions of its
    // children are relative to that centre.
    const float width = 8.4f;
    Node& card = BuildPopupCard(popup, depth, {width, width * kPanelAspect}, {0, 0.3f, 0}, "Game Over");

    CreateCardText(card, "ScoreTitle", "SCORE", 0.62f, 4.0f, {0, 3.35f, 0}, depth.Caption());
    control.tScore = &CreateCardText(card, "tScore", "0", 1.9f, 6.6f, {0, 2.05f, 0}, depth.Caption());

    Node& best = card.CreateChild("Best");
    best.localPosition = {0, 0.35f, 0};
    CreateSprite(best, "Pill", "counter_pill", {4.6f, 4.6f * 110.0f / 280.0f}, {}, depth.Button());
    CreateSprite(best, "Crown", "crown", {1.1f, 1.1f * 110.0f / 140.0f}, {-1.5f, 0.06f, 0}, depth.Icon());
    control.tBest = &CreateLabel(best, "tBest", "0", 0.8f, {0.4f, 0.02f, 0}, depth.Caption());
    // Starts from the label's own height of 0.8 and keeps the number within 2.6 units, so that a
    // long score stays inside the pill.
    control.tBest->node().AddComponent<FittedText>(0.8f, 2.6f);

    // A new best: the confetti and its banner, over everything else on the card.
    Node& confetti = card.CreateChild("ConfettiFx");
    // The banner and the shower share this node, so switching it on or off shows or hides both
    // together.
    control.ConfettiFx = &confetti;
    TextLabel& newBest = CreateLabel(confetti, "NewBest", "New best!", 0.7f, {0, -0.95f, 0}, depth.Caption());
    newBest.color = kGold;
    confetti.AddComponent<ConfettiShower>().Build(depth.Top());
    confetti.SetActive(false);

    Button& play = CaptionButton(card, "ButtonPlay", "button_green", "Play", kWideButton, {0, -2.25f, 0},
                                 depth, [&control] { control.bPlayClick(); });
    // The animator sits on the button's own node, since the entry state scales the node it is
    // applied to.
    play.node().AddComponent<Animator>().AddState(PlayButtonEntry());
    control.ButtonPlay = &play.node();
    RoundPopupButton(card, "ButtonHome", "button_round_blue", "icon_home", {-2.1f, -4.0f, 0}, depth,
                     [&control] { control.ButtonHome(); });
    // ButtonRate opens the leaderboard.
    RoundPopupButton(card, "ButtonRate", "button_round_red", "icon_leaderboard", {0, -4.0f, 0}, depth,
                     [&control] { control.ButtonRate(); });
    RoundPopupButton(card, "ButtonShare", "button_round_orange", "icon_share", {2.1f, -4.0f, 0}, depth,
                     [&control] { control.ButtonShare(); });

    // The notice belongs to the popup and not to the card: at y = -5.85 it lies below the card's
    // lower edge, and it takes no part in the card's pop-in or in its hiding by PopupStacking.
    Node& notice = popup.CreateChild("ShareNotice");
    notice.localPosition = {0, -5.85f, 0};
    control.shareNotice = &BuildNoticePill(notice, PlayPopupDepth::Notice);
    popup.SetActive(false);
    return popup;
}

Node& BuildRatePopup(Node& parent) {
    const PopupDepth depth = PlayPopupDepth::Rate;
    Node& popup = parent.CreateChild("RatePopup");
    BuildPopupShade(popup, depth);
    const float width = 7.6f;
    Node& card = BuildPopupCard(popup, depth, {width, 7.4f}, {0, 0.3f, 0}, "Rate us");
    // The language table finds this label as "Card/Question" and the green button as
    // "Card/ButtonRate", so these names must stay in step with it.
    CreateCardText(card, "Question", "Enjoying Tessellia?", 0.72f, 6.4f, {0, 1.95f, 0}, depth.Caption());
    CreateCardText(card, "Ask", "Tell us with a few stars!", 0.5f, 6.4f, {0, 1.2f, 0}, depth.Caption());
    Node& stars = card.CreateChild("Stars");
    stars.localPosition = {0, 0.05f, 0};
    for (int k = 0; k < 5; ++k) {
        // The row is centred on the middle star: x runs from -2.4 to 2.4 in steps of 1.2.
        CreateSprite(stars, "Star" + std::to_string(k), "star", {1.05f, 1.05f},
                     {1.2f * static_cast<float>(k - 2), 0, 0}, depth.Icon());
    }
    // "RatePopup": the stars light up one after another.
    auto& animator = stars.AddComponent<Animator>();
    AnimatorState shine;
    shine.name = RateControl::kShowState;
    shine.length = 0.9f;
    shine.apply = [](Node& row, float t) {
        // Every child of the row is treated as a star and timed by its index, so only stars may be
        // added under this node.
        for (size_t k = 0; k < row.Children().size(); ++k) {
            const float start = 0.15f + 0.12f * static_cast<float>(k);
            // t runs from 0 to 1, and 0.9 turns it into seconds, so it must equal the state's
            // length. Star k starts at 0.15 + 0.12k and grows for 0.2 seconds. At t = 0.5, which
            // is 0.45 seconds, star 0 is full, star 2 is 30 % through its growth and star 3 has
            // not begun. The last star is done at 0.83, just before the end.
            const float progress = std::clamp((t * 0.9f - start) / 0.2f, 0.0f, 1.0f);
            const float scale = progress <= 0 ? 0.0f : Evaluate(Ease::OutBack, progress);
            row.Children()[k]->localScale = {scale, scale, 1};
        }
    };
    animator.AddState(std::move(shine));

    auto& rate = popup.AddComponent<RateControl>();
    rate.ani = &animator;
    CaptionButton(card, "ButtonRate", "button_green", "Rate", kHalfButton, {-1.75f, -1.85f, 0}, depth,
                  [&rate] { rate.Rate(); });
    CaptionButton(card, "ButtonLater", "button_grey", "Later", kHalfButton, {1.75f, -1.85f, 0}, depth,
                  [&rate] { rate.Later(); });
    // Sits on the card's upper right corner: x is 3.8 - 0.35 = 3.45, and the card's top edge is at
    // 3.7.
    RoundPopupButton(card, "ButtonClose", "button_round_red", "icon_close", {width / 2 - 0.35f, 3.55f, 0},
                     depth, [&rate] { rate.CloseRate(); });
    popup.SetActive(false);
    return popup;
}

Node& BuildPanelQuitLevelMap(Node& parent) {
    const PopupDepth depth = PlayPopupDepth::QuitLevel;
    Node& popup = parent.CreateChild("PanelQuitLevelMap");
    auto& quit = popup.AddComponent<PanelQuitLevelMap>();
    BuildPopupShade(popup, depth);
    Node& card = BuildPopupCard(popup, depth, {8.0f, 6.8f}, {0, 0.4f, 0}, "Leave game?");
    CreateCardText(card, "Question", "Back to the menu?", 0.72f, 6.6f, {0, 1.25f, 0}, depth.Caption());
    // What leaving costs depends on the mode and the moment: the popup writes it when it opens.
    quit.note = &CreateCardText(card, "Reassurance", "", 0.52f, 7.2f, {0, 0.35f, 0}, depth.Caption());
    // "BYes" and "Question" are also path names in the language table. "BNo" is the answer that
    // the back action gives while this popup is open.
    CaptionButton(card, "BYes", "button_red", "Yes", kHalfButton, {-1.8f, -1.6f, 0}, depth,
                  [&quit] { quit.BYes(); });
    CaptionButton(card, "BNo", "button_green", "No", kHalfButton, {1.8f, -1.6f, 0}, depth,
                  [&quit] { quit.BNo(); });
    popup.SetActive(false);
    return popup;
}

}  // namespace tess
