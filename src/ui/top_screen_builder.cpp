/*
 * Builds the node tree around the board and stores pointers to its parts in the components that
 * drive them later. BuildPlayScreen starts with BuildLayout, because the booster bar hangs its
 * turn effects and gift icons on the tray wells made there. The top bar comes next and brings the
 * pause menu with it, as the bar's animator also plays the menu's opening and closing. Parts that
 * depend on the game's state, such as the mode groups, the pause menu and the turn effects, start
 * hidden.
 */
#include "ui/top_screen_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/ease.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "play/board_frame_tiles.h"
#include "play/level_rules.h"
#include "ui/challenge_bar_builder.h"
#include "ui/menu_layout.h"
#include "ui/popup_card.h"
#include "ui/switch_look.h"
#include "ui/top_adsbar.h"
#include "ui/ui_manager.h"
#include "ui/ui_top_control.h"
#include "ui/widgets.h"

namespace tess {
namespace {

// The full design width of 10.6875 units times 240 / 1080, which gives 2.375 units.
constexpr float kBarHeight = 10.6875f * 240.0f / 1080.0f;
// The tray art is drawn so that its three wells lie under the three slots.
constexpr float kTrayArtWidthPerSpacing = 1040.0f / 333.0f;
constexpr float kTrayArtAspect = 340.0f / 1040.0f;
constexpr float kBarRoundButton = 1.3f;
constexpr float kBoosterButton = 1.15f;
constexpr float kRoundIcon = 0.7f;
constexpr float kBarEntrySeconds = 0.45f;
constexpr float kBarEntryRise = 3.0f;
constexpr float kPauseOutSeconds = 0.24f;
constexpr float kPauseInSeconds = 0.16f;
// The height follows from the width through the ratio 150 to 420, about 1.86 units, so a new width
// has to be changed in both places.
constexpr Vec2 kLongButton{5.2f, 5.2f * 150.0f / 420.0f};

Button& RoundButton(Node& parent, const std::string& name, const std::string& face, const std::string& icon,
                    Vec3 position, float size, int order, std::function<void()> onClick,
                    int pick = UiPick::Screen) {
    Button& button =
        CreateButton(parent, name, face, {size, size}, position, order, std::move(onClick), pick);
    // kRoundIcon is the icon's side on a button of kBarRoundButton size, and other sizes scale in
    // proportion: a 1.55 button gets 1.55 * 0.7 / 1.3, about 0.83.
    CreateSprite(button.node(), "Icon", icon,
                 {size * kRoundIcon / kBarRoundButton, size * kRoundIcon / kBarRoundButton}, {0, 0.03f, 0},
                 order + 2);
    return button;
}

// Changes the alpha of the node's own sprite and keeps its colour; children are not touched. A
// null node or one without a sprite is skipped, so callers can pass the result of a failed lookup.
void SetAlpha(Node* node, float alpha) {
    if (node == nullptr) return;
    if (auto* sprite = node->GetComponent<SpriteRenderer>()) sprite->color.a = alpha;
}

// A sound or music switch of the pause menu: child 0 the icon, child 1 the "off" mark laid
// over it; green when on, grey when off.
Node& BuildSwitch(Node& card, const std::string& name, const std::string& icon, Vec3 position,
                  std::function<void()> onClick) {
    const PopupDepth depth = PlayPopupDepth::Pause;
    Button& button = RoundButton(card, name, "button_round_green", icon, position, 1.55f, depth.Button(),
                                 std::move(onClick), depth.ButtonPick());
    // Has to come after RoundButton, which has already added the icon: the order of creation is
    // what makes the icon child 0 and this mark child 1.
    CreateSprite(button.node(), "OffMark", "icon_off_mark", {0.95f, 0.95f}, {0, 0.03f, 0}, depth.Icon() + 1);
    auto& look = button.node().AddComponent<SwitchLook>();
    look.onFace = "button_round_green";
    look.offFace = "button_round_grey";
    return button.node();
}

// The pause menu: a shade and a card with continue and restart, then home and the two switches.
Node& BuildPauseMenu(Scene& scene, UITopControl& top) {
    const PopupDepth depth = PlayPopupDepth::Pause;
    // The panel is a root of its own, not a child of the bar, so the bar's entry slide and scale
    // do not move it. Its buttons hold a reference to `top`, which therefore has to live as long
    // as they can be tapped.
    Node& panel = scene.CreateRoot("PanelPause");
    BuildPopupShade(panel, depth);
    // The bar's animator pops this card itself, so it takes no pop-in of its own.
    Node& card = BuildPopupCard(panel, depth, {7.4f, 7.8f}, {0, 0.4f, 0}, "Paused", false);

    Button& resume = CreateButton(
        card, "ButtonContinue", "button_green", kLongButton, {0, 1.75f, 0}, depth.Button(),
        [&top] { top.ButtonContinue(); }, depth.ButtonPick());
    AddCaption(resume.node(), "Continue", 0.78f, 4.0f, depth.Caption(), {0, 0.08f, 0});
    Button& restart = CreateButton(
        card, "ButtonRestart", "button_orange", kLongButton, {0, -0.3f, 0}, depth.Button(),
        [&top] { top.ButtonRestart(); }, depth.ButtonPick());
    AddCaption(restart.node(), "Restart", 0.78f, 4.0f, depth.Caption(), {0, 0.08f, 0});

    // One row for the three round buttons: centres 2.1 units apart and 1.55 wide, which leaves
    // gaps of 0.55.
    const float y = -2.35f;
    RoundButton(
        card, "ButtonHome", "button_round_blue", "icon_home", {-2.1f, y, 0}, 1.55f, depth.Button(),
        [&top] { top.ButtonHome(); }, depth.ButtonPick());
    top.BtnAudio = &BuildSwitch(card, "BtnAudio", "icon_sound_on", {0, y, 0}, [&top] { top.ButtonAudio(); });
    top.BtnMusic =
        &BuildSwitch(card, "BtnMusic", "icon_music_on", {2.1f, y, 0}, [&top] { top.ButtonMusic(); });
    panel.SetActive(false);
    return panel;
}

// The bar's states: the entry slides its content down from above the screen; the pause menu
// pops out of the pause button's direction and shrinks away again.
void AddTopBarStates(Animator& animator, Node& content, Node& pause) {
    // Looked up once and captured by value in the states below. If a name is not found the pointer
    // is null, and the states skip that part instead of failing.
    Node* card = pause.Find("Card");
    Node* shade = pause.Find("Shade");
    AnimatorState appear;
    appear.name = UITopControl::kTopAppear;
    appear.length = kBarEntrySeconds;
    // Moves Content and not the bar node, because UiManager::ApplyScreen writes the bar's own
    // position and the two would overwrite each other. Content starts 3 units above its place and
    // ends at y = 0.
    appear.apply = [&content](Node&, float t) {
        content.localPosition.y = kBarEntryRise * (1 - Evaluate(Ease::OutCubic, t));
    };
    animator.AddState(std::move(appear));

    // "Out" is the opening of the menu and "In", further down, its closing.
    AnimatorState out;
    out.name = UITopControl::kPanelPauseOut;
    out.length = kPauseOutSeconds;
    // The card grows from 0.6 to full size, and OutBack carries it a little past 1 before it
    // settles. The shade is quicker: at t = 0.25 its alpha is 0.31, and from t = 0.5, after 0.12
    // seconds, it stays at 0.62.
    out.apply = [card, shade](Node&, float t) {
        const float scale = 0.6f + 0.4f * Evaluate(Ease::OutBack, t);
        if (card != nullptr) card->localScale = {scale, scale, 1};
        SetAlpha(shade, 0.62f * std::min(1.0f, 2 * t));
    };
    animator.AddState(std::move(out));

    AnimatorState in;
    in.name = UITopControl::kPanelPauseIn;
    in.length = kPauseInSeconds;
    in.apply = [card, shade, &pause](Node&, float t) {
        const float scale = 1 - 0.4f * Evaluate(Ease::InQuad, t);
        if (card != nullptr) card->localScale = {scale, scale, 1};
        SetAlpha(shade, 0.62f * (1 - t));
        // The panel has to stay active while it shrinks, so it is switched off only at the last
        // step. A closing that is cut short before t reaches 1 leaves the panel active.
        if (t >= 1) pause.SetActive(false);
    };
    animator.AddState(std::move(in));
}

// Returns the bar's component and fills `questIcons` from the challenge group, so both results of
// the build reach PlayScreenParts.
UITopControl& BuildTopBar(Scene& scene, const PlayLayout& layout,
                          std::array<Node*, kQuestKindCount>& questIcons) {
    Node& bar = scene.CreateRoot("TopBar");
    bar.localPosition = {0, layout.topBarY, 0};
    auto& animator = bar.AddComponent<Animator>();
    auto& top = bar.AddComponent<UITopControl>();
    top.Ani = &animator;
    Node& content = bar.CreateChild("Content");
    CreateSprite(content, "Background", "top_bar", {10.6875f * 1.02f, kBarHeight}, {0, 0.05f, 0},
                 PlayLayer::Panel);
    RoundButton(content, "ButtonPause", "button_round_blue", "icon_pause", {-4.25f, 0.15f, 0},
                kBarRoundButton, PlayLayer::Button, [&top] { top.ShowPauseMenu(); });

    Node& classic = content.CreateChild("ModeClassic");
    top.ModeClassic = &classic;
    top.TxtScoreOutLine =
        &CreateLabel(classic, "TxtScoreOutLine", "0", 1.25f, {0, 0.1f, 0}, PlayLayer::Caption);
    top.TxtScoreOutLine->node().AddComponent<FittedText>(1.25f, 4.2f);
    Node& best = classic.CreateChild("BestScore");
    best.localPosition = {3.2f, 0.15f, 0};
    CreateSprite(best, "Pill", "counter_pill", {3.3f, 3.3f * 110.0f / 280.0f}, {}, PlayLayer::PanelDecor);
    CreateSprite(best, "Crown", "crown", {0.95f, 0.95f * 110.0f / 140.0f}, {-1.05f, 0.05f, 0},
                 PlayLayer::ButtonIcon);
    top.TxtHighScoreOutLine =
        &CreateLabel(best, "TxtHighScoreOutLine", "0", 0.62f, {0.35f, 0.0f, 0}, PlayLayer::Caption);
    top.TxtHighScoreOutLine->node().AddComponent<FittedText>(0.62f, 1.9f);

    Node& challenge = content.CreateChild("ModeChallenger");
    top.ModeChallenger = &challenge;
    questIcons = BuildChallengeBar(challenge, top).questIcons;
    // The controller shows the group of the mode it plays.
    classic.SetActive(false);
    challenge.SetActive(false);

    // Built before the states are added, since AddTopBarStates searches this panel for its card
    // and shade.
    Node& pause = BuildPauseMenu(scene, top);
    top.PanelPause = &pause;
    AddTopBarStates(animator, content, pause);
    return top;
}

// The turn effect over one tray slot: a glowing frame and a small turn badge, gently pulsing.
Node& BuildTurnEffect(Node& slot, int index) {
    Node& effect = slot.CreateChild("FxHammerRotation" + std::to_string(index));
    CreateSprite(effect, "Glow", "hintGrid", {2.9f, 2.9f}, {}, PlayLayer::TrayEffect);
    Node& badge = CreateSprite(effect, "Badge", "button_round_orange", {0.8f, 0.8f}, {1.15f, 1.15f, 0},
                               PlayLayer::TrayEffect + 1)
                      .node();
    CreateSprite(badge, "Icon", "icon_rotate", {0.48f, 0.48f}, {0, 0.02f, 0}, PlayLayer::TrayEffectTop);
    auto& pulse = effect.AddComponent<Animator>();
    AnimatorState state;
    state.name = "Pulse";
    state.length = 0.9f;
    state.loop = true;
    // 6.2832 is about two pi, so one loop is one full sine wave: the scale is 1 at both ends,
    // which hides the seam, with 1.05 at t = 0.25 and 0.95 at t = 0.75.
    state.apply = [](Node& node, float t) {
        const float scale = 1 + 0.05f * std::sin(t * 6.2832f);
        node.localScale = {scale, scale, 1};
    };
    pulse.AddState(std::move(state));
    pulse.Play("Pulse");
    // Hidden at first, to match a booster that is ready and not armed.
    effect.SetActive(false);
    return effect;
}

// Needs the wells that BuildLayout stores in `ui`: they are dereferenced below without a check.
TopAdsbar& BuildBoosterBar(Scene& scene, const PlayLayout& layout, UiManager& ui) {
    Node& bar = scene.CreateRoot("TopAdsBar");
    bar.localPosition = {0, layout.trayY + layout.boosterRise, 0};
    auto& booster = bar.AddComponent<TopAdsbar>();
    // The handler looks up the top control at the moment of the tap, so this bar needs no
    // reference to it, and a tap while there is none does nothing.
    Button& spell = RoundButton(bar, "ButtonSpell", "button_round_orange", "icon_rotate", {4.25f, 0, 0},
                                kBoosterButton, PlayLayer::Button, [] {
                                    if (UITopControl::instance != nullptr)
                                        UITopControl::instance->ButtonSpellAds();
                                });
    booster.ButtonSpell = &spell;
    // Tells UiManager::BoosterRoomDrop how far the button reaches above the bar's centre: 0.575
    // units.
    ui.boosterHalfHeight = kBoosterButton / 2;
    const std::array<Node*, 3> slots = {ui.BlockBgMove1, ui.BlockBgMove2, ui.BlockBgMove3};
    for (size_t k = 0; k < slots.size(); ++k) {
        booster.LstFxHammerRotation[k] = &BuildTurnEffect(*slots[k], static_cast<int>(k));
        // The booster offer of a slot, shown from the start of the scene.
        Node& gift = RoundButton(*slots[k], "Gift" + std::to_string(k), "button_round_green", "icon_gift",
                                 {-1.15f, 1.15f, 0}, 0.8f, PlayLayer::TrayEffect,
                                 [&booster, k] { booster.ButtonGif(static_cast<int>(k)); })
                         .node();
        booster.Gits[k] = &gift;
    }
    return booster;
}

UiManager& BuildLayout(Scene& scene, const PlayLayout& layout) {
    Node& root = scene.CreateRoot("UiManager");
    auto& ui = root.AddComponent<UiManager>();
    ui.ScreenView = &root;
    ui.BoardPossMid = &root.CreateChild("BoardPossMid");
    ui.BoardPossMid->localPosition = layout.board;
    ui.BgPossBot = &root.CreateChild("BgPossBot");
    ui.BgPossBot->localPosition = {0, layout.trayY, 0};
    // The tray-slot group holds only anchors, never the pieces themselves.
    Node& slots = root.CreateChild("TraySlots");
    // Pointers to the members themselves, so that one loop can fill three separate fields.
    const std::array<Node**, 3> anchors = {&ui.BlockMove1, &ui.BlockMove2, &ui.BlockMove3};
    for (size_t k = 0; k < anchors.size(); ++k) {
        Node& anchor = slots.CreateChild("BlockMove" + std::to_string(k + 1));
        // k - 1 runs over -1, 0 and 1, which puts the middle slot at x = 0 and the others one
        // spacing to each side.
        anchor.localPosition = {layout.traySpacing * (static_cast<float>(k) - 1), layout.trayY, 0};
        *anchors[k] = &anchor;
    }

    Node& tray = scene.CreateRoot("BlockBg");
    tray.localPosition = {0, layout.trayY, 0};
    // Follows the slot spacing until the art would be wider than the design screen. A spacing of 3
    // gives a width of about 9.37 and a height of about 3.06; from a spacing of about 3.42 the cap
    // holds and the wells no longer match the slots exactly.
    const float trayWidth = std::min(layout.traySpacing * kTrayArtWidthPerSpacing, 10.6875f);
    CreateSprite(tray, "Art", "tray_background", {trayWidth, trayWidth * kTrayArtAspect}, {},
                 PlayLayer::Panel);
    ui.BlockBg = &tray;
    ui.trayHalfHeight = trayWidth * kTrayArtAspect / 2;
    // Counts a board cell as one world unit and takes the largest board, so the room kept for the
    // booster does not change with the level.
    ui.boardHalfHeight = static_cast<float>(kMaxBoardSide) / 2 + kBoardFrameBand;
    const std::array<Node**, 3> wells = {&ui.BlockBgMove1, &ui.BlockBgMove2, &ui.BlockBgMove3};
    for (size_t k = 0; k < wells.size(); ++k) {
        // The wells stand outside the TraySlots group, so hiding that group leaves them on screen
        // together with the turn effects and gift icons they carry. SetPossBoardBackGround keeps
        // them on the anchors.
        Node& well = scene.CreateRoot("BlockBgMove" + std::to_string(k + 1));
        well.localPosition = (*anchors[k])->localPosition;
        *wells[k] = &well;
    }

    Node& banner = scene.CreateRoot("ShowAdsBanner");
    // Height 0 draws no strip until UiManager::ApplyScreen sets the size from the banner's height.
    banner.AddComponent<SpriteRenderer>("bg_play", PlayLayer::Panel, Vec2{10.6875f, 0}).color = {0.05f, 0.04f,
                                                                                                 0.1f, 1};
    ui.ShowAdsBanner = &banner;
    return ui;
}

}  // namespace

PlayScreenParts BuildPlayScreen(Scene& scene, const PlayLayout& layout) {
    // The camera keeps the shared scale when the window changes; the controller sets the same.
    auto& camera = scene.CreateRoot("Camera").AddComponent<ScreenCamera>();
    Node& backdrop = scene.CreateRoot("Backdrop");
    CreateSprite(backdrop, "Art", "bg_play", {10.6875f, 19}, {}, PlayLayer::Backdrop)
        .node()
        .AddComponent<CoverScreen>(kDesignAspect);

    PlayScreenParts parts;
    parts.layout = &BuildLayout(scene, layout);
    parts.layout->camera = &camera;
    parts.topBar = &BuildTopBar(scene, layout, parts.questIcons);
    parts.boosterBar = &BuildBoosterBar(scene, layout, *parts.layout);
    // UiManager::Awake records the design places of both bars and skips null pointers, so the bars
    // have to be set before it runs.
    parts.layout->TopBar = &parts.topBar->node();
    parts.topBar->PanelPause->AddComponent<KeepScreenSize>();
    parts.layout->BoosterBar = &parts.boosterBar->node();
    return parts;
}

}  // namespace tess
