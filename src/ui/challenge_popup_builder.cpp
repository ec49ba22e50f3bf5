/*
 * Builds the node trees of the Challenge popups and ties their buttons, texts and animations to
 * the control component on each popup. Small helpers make single pieces, and FinishEndPopup joins
 * them for the win and the lose popup, which differ in heading, positions and entrance. A control
 * is added before its buttons, since the press handlers hold it by reference. The end popups'
 * animator states remember the card's place at build time, so the card has to stand where it
 * belongs before they are made.
 */
#include "ui/challenge_popup_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/ease.h"
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"
#include "ui/draw_order.h"
#include "ui/focus_spotlight.h"
#include "ui/goal_popup.h"
#include "ui/lose_popup_classic_confetti.h"
#include "ui/lose_popup_control.h"
#include "ui/menu_layout.h"
#include "ui/notice_pill.h"
#include "ui/panel_victory_control.h"
#include "ui/popup_card.h"
#include "ui/quest_icons.h"
#include "ui/widgets.h"
#include "ui/win_popup_control.h"

namespace tess {
namespace {

constexpr Vec2 kWideButton{5.4f, 5.4f * 150.0f / 420.0f};
constexpr float kRoundButton = 1.45f;
constexpr float kEndCardWidth = 8.4f;
constexpr float kEndCardHeight = 9.0f;
constexpr float kGoalSlot = 1.6f;

Button& IconButton(Node& card, const std::string& name, const std::string& face, const std::string& icon,
                   Vec3 position, const PopupDepth& depth, std::function<void()> onClick) {
    Button& button = CreateButton(card, name, face, {kRoundButton, kRoundButton}, position, depth.Button(),
                                  std::move(onClick), depth.ButtonPick());
    CreateSprite(button.node(), "Icon", icon, {0.78f, 0.78f}, {0, 0.03f, 0}, depth.Icon());
    return button;
}

Button& WordButton(Node& card, const std::string& name, const std::string& face, const std::string& caption,
                   Vec2 size, Vec3 position, const PopupDepth& depth, std::function<void()> onClick) {
    Button& button = CreateButton(card, name, face, size, position, depth.Button(), std::move(onClick),
                                  depth.ButtonPick());
    AddCaption(button.node(), caption, 0.8f, size.x * 0.72f, depth.Caption(), {0, 0.08f, 0});
    return button;
}

// The row of round buttons at the foot of an end popup: home, share, leaderboard.
template <class Control>
void EndButtons(Node& card, Control& control, const PopupDepth& depth, float y) {
    // The handlers hold the control by reference; it sits on the popup that owns these buttons, so
    // they share its life. Centres 1.85 apart leave a gap of 0.4 between buttons 1.45 wide.
    IconButton(card, "ButtonHome", "button_round_blue", "icon_home", {-1.85f, y, 0}, depth,
               [&control] { control.ButtonHome(); });
    IconButton(card, "ButtonShare", "button_round_orange", "icon_share", {0, y, 0}, depth,
               [&control] { control.ButtonShare(); });
    IconButton(card, "ButtonRate", "button_round_green", "icon_leaderboard", {1.85f, y, 0}, depth,
               [&control] { control.ButtonRate(); });
}

// The notice after a share: the menu's pill, over every popup.
NoticePill& ShareNotice(Node& popup, float y) {
    Node& notice = popup.CreateChild("ShareNotice");
    notice.localPosition = {0, y, 0};
    return BuildNoticePill(notice, PlayPopupDepth::Notice);
}

// Goal entries laid under a card, with the score entry's count as the popup's score text.
QuestGoalEntries GoalsOnCard(Node& card, const PopupDepth& depth, float y, bool withChecks) {
    Node& row = card.CreateChild("Goals");
    row.localPosition = {0, y, 0};
    return BuildQuestGoalEntries(row, depth.Button(), kGoalSlot, withChecks);
}

// The end popups slide down and fade as they leave, then raise EndAnimationOut.
AnimatorState LeaveState(Node& card, float seconds) {
    AnimatorState state;
    // The lose popup gets this state too, under the win control's name, so a new name has to suit
    // both.
    state.name = WinPopupControl::kOutState;
    state.length = seconds;
    // Read once, when the state is built, so each leave starts from the same place however far the
    // last one moved the card.
    const Vec3 rest = card.localPosition;
    state.apply = [&card, rest](Node&, float t) {
        // InBack dips below zero first, so the card lifts a little before it drops; at t = 1 it is
        // 9 units below its rest.
        const float k = Evaluate(Ease::InBack, t);
        card.localPosition = {rest.x, rest.y - 9.0f * k, rest.z};
    };
    state.events.push_back({seconds, "EndAnimationOut"});
    return state;
}

// The win popup's three stars pop in one after another, then EndAnimationIn. The card stands at
// its place from the first frame: the last win's leave left it below the screen.
AnimatorState StarsInState(Node& card, Node& stars) {
    AnimatorState state;
    state.name = WinPopupControl::kInState;
    // With a length of one second, t and seconds are the same number. Another length would stretch
    // the stars' timing but leave the event below at 1.0 s.
    state.length = 1.0f;
    const Vec3 rest = card.localPosition;
    state.apply = [&card, &stars, rest](Node&, float t) {
        card.localPosition = rest;
        for (size_t k = 0; k < stars.Children().size(); ++k) {
            // Star k starts 0.2 after the one before and takes 0.25, so neighbours overlap: 0.2 to
            // 0.45, 0.4 to 0.65, 0.6 to 0.85. A fourth star would end at 1.05, past the end of the
            // state.
            const float start = 0.2f + 0.2f * static_cast<float>(k);
            const float progress = std::clamp((t - start) / 0.25f, 0.0f, 1.0f);
            const float scale = progress <= 0 ? 0.0f : Evaluate(Ease::OutBack, progress);
            stars.Children()[k]->localScale = {scale, scale, 1};
        }
    };
    state.events.push_back({1.0f, "EndAnimationIn"});
    return state;
}

// What the win and the lose popup share under their card's heading: the level's goals, the main
// button, the row of home, share and leaderboard, the share notice under the card, and the
// animator with the leave state. Returns the animator.
template <class Control>
Animator& FinishEndPopup(Node& popup, Node& card, Control& control, const PopupDepth& depth, float goalsY,
                         const char* button, const char* caption, std::function<void()> onPress,
                         float noticeY) {
    control.goals = GoalsOnCard(card, depth, goalsY, true);
    control.Quests = control.goals.entries;
    control.TxtQuestScore = control.goals.counts[kScoreQuestIndex];
    // The main button and the round ones under it keep a gap a thumb can tell apart.
    WordButton(card, button, "button_green", caption, kWideButton, {0, goalsY - 1.9f, 0}, depth,
               std::move(onPress));
    // The row's height is fixed, so goalsY decides the gap above it. At the lose popup's 0.45 the
    // main button reaches down to about -2.41 and the round ones up to -2.58, which leaves 0.16.
    EndButtons(card, control, depth, -3.3f);
    // The notice hangs from the popup and not from the card, so it stays put while the leave state
    // slides the card away.
    control.shareNotice = &ShareNotice(popup, noticeY);
    auto& animator = popup.AddComponent<Animator>();
    animator.AddState(LeaveState(card, 0.35f));
    control.AnimatorPanel = &animator;
    return animator;
}

Node& BuildUpdatingNotice(Node& parent, WinPopupControl& control) {
    // Its shade draws at 125, over the win popup's captions at 124, and picks at 56, over that
    // popup's buttons at 55, so those buttons get no press while the notice is up.
    const PopupDepth depth = ChallengePopupDepth::Updating;
    Node& notice = parent.CreateChild("PanelUpdating");
    BuildPopupShade(notice, depth, 0.45f);
    Node& card = BuildPopupCard(notice, depth, {7.2f, 5.0f}, {0, 0.2f, 0}, "Updating...");
    CreateCardText(card, "Note", "More levels are on their way!", 0.56f, 6.2f, {0, 0.75f, 0},
                   depth.Caption());
    CreateCardText(card, "Hint", "Replay any level from the map.", 0.46f, 6.2f, {0, 0.0f, 0},
                   depth.Caption());
    WordButton(card, "ButtonClosePanelUpdating", "button_green", "OK", {3.3f, 3.3f * 150.0f / 420.0f},
               {0, -1.35f, 0}, depth, [&control] { control.ButtonClosePanelUpdating(); });
    notice.SetActive(false);
    return notice;
}

Node& BuildVictoryCharacter(Node& panel, PanelVictoryControl& victory) {
    Node& character = panel.CreateChild("CharVictory");
    character.localPosition = {0, 5.55f, 0};
    auto& skeleton = character.AddComponent<SkeletonAnimation>();
    skeleton.skeletonData = "victory_cat";
    skeleton.animations = {{victory.Finish, 1.0f}, {victory.Idle, 1.6f}};
    Node& art = character.CreateChild("Art");
    // Order 108 puts the art behind the card at 110 but over the confetti at 106 and the shade at
    // 100.
    art.AddComponent<SpriteRenderer>("victory_cat", ChallengePopupDepth::Victory.Card() - 2,
                                     Vec2{3.5f, 3.5f});
    art.AddComponent<VictoryCatMotion>().skeleton = &skeleton;
    victory.CharVictory = &skeleton;
    return character;
}

}  // namespace

Node& BuildGoalPopup(Node& parent) {
    const PopupDepth depth = ChallengePopupDepth::Goal;
    Node& root = parent.CreateChild("GoalAgain");
    auto& goal = root.AddComponent<GoalPopup>();
    SpriteRenderer& shade = CreateSprite(root, "Shade", "bg_menu", {10.6875f, 19}, {}, depth.order);
    shade.color = {0, 0, 0, 0.45f};
    shade.node().AddComponent<CoverScreen>(1080.0f / 1920.0f);

    // The offset is on this node and the card rests at zero inside it, so the show state can write
    // its rise straight into the card's y.
    Node& popup = root.CreateChild("PopupGoalAgain");
    popup.localPosition = {0, 1.2f, 0};
    Node& card = BuildPopupCard(popup, depth, {8.2f, 6.4f}, {}, "Level", false);
    // The path has to match the nodes that BuildPopupCard makes, as the result is used at once.
    // InitInfoGoal later puts the level's number in this text.
    goal.title = card.Find("Ribbon/Title")->GetComponent<TextLabel>();
    CreateCardText(card, "Caption", "Reach the goals", 0.6f, 6.6f, {0, 1.75f, 0}, depth.Caption());
    goal.goals = GoalsOnCard(card, depth, 0.3f, false);
    goal.TxtCountQuest = goal.goals.counts;
    goal.limits = &CreateCardText(card, "Limits", "", 0.56f, 6.6f, {0, -1.95f, 0}, depth.Caption());

    auto& animator = popup.AddComponent<Animator>();
    AnimatorState show;
    show.name = PopupGoalAgain::kState;
    show.length = PopupGoalAgain::kSeconds;
    // The card grows from 0.6 to full size in 0.3 s, holds until 2.35 s, then shrinks and rises
    // for 0.4 s while the shade fades. At 2.55 s that last part is half done and k is 0.25, so the
    // scale is 0.8875, the rise 1.875 and the shade's alpha about 0.34. Scale, height and alpha
    // are written on every call, so a replay doesn't depend on where the last one stopped.
    show.apply = [&card, &shade](Node&, float t) {
        const float seconds = t * PopupGoalAgain::kSeconds;
        float scale = 1;
        float rise = 0;
        float fade = 1;
        if (seconds < 0.3f) {
            scale = 0.6f + 0.4f * Evaluate(Ease::OutBack, seconds / 0.3f);
        } else if (seconds > 2.35f) {
            const float k = Evaluate(Ease::InQuad, std::min(1.0f, (seconds - 2.35f) / 0.4f));
            scale = 1 - 0.45f * k;
            rise = 7.5f * k;
            fade = 1 - k;
        }
        card.localScale = {scale, scale, 1};
        card.localPosition.y = rise;
        shade.color.a = 0.45f * fade;
    };
    show.events = {{0.05f, "PlaySound"}, {2.35f, "PlaySoundEnd"}, {PopupGoalAgain::kSeconds, "EndAnimation"}};
    animator.AddState(std::move(show));
    // Added once the animator has its state: OnEnable looks for both on this node and plays
    // nothing without them.
    popup.AddComponent<PopupGoalAgain>();
    root.SetActive(false);
    return root;
}

Node& BuildPanelVictory(Node& parent) {
    const PopupDepth depth = ChallengePopupDepth::Victory;
    Node& panel = parent.CreateChild("PanelVictory");
    auto& victory = panel.AddComponent<PanelVictoryControl>();
    BuildPopupShade(panel, depth, 0.72f);
    Node& confetti = panel.CreateChild("FxVictory");
    confetti.localPosition = {0, 3.0f, 0};
    confetti.AddComponent<ConfettiShower>().Build(depth.Card() - 4);
    BuildVictoryCharacter(panel, victory);

    Node& popup = panel.CreateChild("WinPopup");
    auto& control = popup.AddComponent<WinPopupControl>();
    control.fxVictory = &confetti;
    Node& card =
        BuildPopupCard(popup, depth, {kEndCardWidth, kEndCardHeight}, {0, -0.9f, 0}, "Level Complete!");
    Node& stars = card.CreateChild("Stars");
    stars.localPosition = {0, 2.75f, 0};
    for (int k = 0; k < 3; ++k) {
        const float size = k == 1 ? 1.9f : 1.5f;
        CreateSprite(stars, "Star" + std::to_string(k), "star", {size, size},
                     {1.75f * static_cast<float>(k - 1), k == 1 ? 0.25f : 0, 0}, depth.Icon());
    }
    // Children keep the order of creation, so these are the left and the right star; the larger
    // middle one gets no pointer.
    control.FxStarFinish1 = stars.Children().front().get();
    control.FxStarFinish2 = stars.Children().back().get();
    // The card's lower edge is at -0.9 - 4.5 = -5.4, so the notice at -6.0 lies 0.6 under it. The
    // entrance state is added here because FinishEndPopup gives the animator only the leave.
    FinishEndPopup(
        popup, card, control, depth, 0.6f, "bNext", "NEXT LEVEL", [&control] { control.bNext(); }, -6.0f)
        .AddState(StarsInState(card, stars));
    control.PanelUpdating = &BuildUpdatingNotice(popup, control);
    // Every piece of the panel exists before the first show, so the popup hides its notice
    // once, when it is created.
    panel.SetActive(false);
    return panel;
}

Node& BuildLosePopup(Node& parent) {
    const PopupDepth depth = ChallengePopupDepth::Lose;
    Node& popup = parent.CreateChild("LosePopup");
    auto& control = popup.AddComponent<LosePopupControl>();
    BuildPopupShade(popup, depth, 0.72f);
    Node& card = BuildPopupCard(popup, depth, {kEndCardWidth, kEndCardHeight}, {0, 0.3f, 0}, "Level Failed");
    control.reasonText = &CreateCardText(card, "Reason", "", 0.85f, 6.8f, {0, 2.65f, 0}, depth.Caption());
    CreateCardText(card, "Caption", "Your goals", 0.5f, 6.6f, {0, 1.7f, 0}, depth.Caption());
    // This card ends at 0.3 - 4.5 = -4.2, so the notice goes to -4.9. No entrance state is added
    // for this popup.
    FinishEndPopup(
        popup, card, control, depth, 0.45f, "bPlayClick", "Play again", [&control] { control.bPlayClick(); },
        -4.9f);
    popup.SetActive(false);
    return popup;
}

FocusSpotlight& BuildLoseSpotlight(Node& parent) {
    // Order 90 and pick 45 keep the mask under the lose popup's shade at 100 and 50, so the popup
    // can open over it and take the presses.
    return BuildFocusSpotlight(parent, ChallengePopupDepth::Spotlight.order,
                               ChallengePopupDepth::Spotlight.pick);
}

}  // namespace tess
