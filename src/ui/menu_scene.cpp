/*
 * Assembles the menu's node tree in code and wires its controllers to each other. The builders run
 * once, each creating a root with its sprites, labels and buttons and storing pointers to them in
 * the controller that drives them. The loading panel comes first because the home panel hands its
 * own root and mode captions to the loading controller; the level map, quit popup and toast are
 * then attached to the home controller. Presses travel from a button's lambda to a method of the
 * home or quit controller, and a level picked on the map comes back to the home controller through
 * a callback.
 */
#include "ui/menu_scene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <tuple>

#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "pieces/loading_control.h"
#include "play/level_catalogue.h"
#include "save/game_manager.h"
#include "services/admob_manager.h"
#include "services/api.h"
#include "ui/level_map_builder.h"
#include "ui/menu_captions.h"
#include "ui/menu_layout.h"
#include "ui/notice_pill.h"
#include "ui/panel_home_controller.h"
#include "ui/panel_level_map.h"
#include "ui/panel_loading_controller.h"
#include "ui/panel_quit_game.h"
#include "ui/service_screens.h"
#include "ui/widgets.h"

namespace tess {

namespace {

// The menu is laid out on the 10.6875 x 19 unit phone screen; top and bottom rows follow
// the screen's edges, the mode buttons stay in the middle.
constexpr Vec2 kModeButtonSize{7.6f, 7.6f * 150.0f / 420.0f};
// These two fit the full-width Classic button; BuildModeButton scales the width for a narrower one
// and leaves the height as it is.
constexpr float kModeCaptionHeight = 1.15f;
constexpr float kModeCaptionWidth = 6.4f;
// Button art has its face a little above the sprite's centre (the shadow is below).
constexpr float kModeCaptionLift = 0.12f;
constexpr float kRoundButtonSize = 1.8f;
constexpr float kMapButtonSize = 1.75f;
constexpr float kMapButtonGap = 0.2f;
constexpr float kRoundIconSize = 0.95f;
constexpr float kServiceButtonStep = 2.25f;
constexpr Color kDarkText{0.26f, 0.18f, 0.52f, 1};
// The order here is the order from left to right. The array's size drives both the empty cells and
// the blocks, but the start at -3.3 and the step of 1.1 centre exactly seven, so another count
// needs new positions as well.
constexpr std::array<const char*, 7> kLoadingBlocks = {
    "block_red", "block_orange", "block_yellow", "block_green", "block_sky", "block_blue", "block_purple"};
// Serves as both the state's length and the time of its closing event, so the handover stays at
// the very end. The last block reaches full size at 0.12 + 0.19 * 6 + 0.26 = 1.52 seconds, which
// leaves 0.38 seconds with the row complete.
constexpr float kLoadingSeconds = 1.9f;

void AddRoundIcon(Node& button, const std::string& icon, int order) {
    CreateSprite(button, "Icon", icon, {kRoundIconSize, kRoundIconSize}, {0, 0.03f, 0}, order);
}

void BuildBackground(Scene& scene) {
    Node& root = scene.CreateRoot("MenuBackground");
    SpriteRenderer& background =
        CreateSprite(root, "Backdrop", "bg_menu", {10.6875f, 19}, {}, UiLayer::Background);
    background.node().AddComponent<CoverScreen>(1080.0f / 1920.0f);

    Node& title = root.CreateChild("Title");
    title.localPosition = {0, 5.8f, 0};
    // The anchor overwrites the y set above with the same value on the design screen, 9.5 - 3.7 =
    // 5.8. The other anchored nodes of the menu pair their numbers in the same way, so change both
    // together.
    title.AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Top, 3.7f);
    CreateSprite(title, "LogoPlate", "logo_plate", {8.8f, 8.8f * 340.0f / 900.0f}, {}, UiLayer::Decor);
    TextLabel& name = CreateLabel(title, "GameName", "Tessellia", 1.45f, {0, 0.12f, 0}, UiLayer::Caption);
    name.node().AddComponent<FittedText>(1.45f, 6.0f);
}

// Seven blocks, one per colour, pop in from left to right; the event at the end hands over.
AnimatorState LoadingAnimation() {
    AnimatorState state;
    state.name = PanelLoadingController::kLoadingState;
    state.length = kLoadingSeconds;
    state.apply = [](Node& panel, float normalized) {
        // The steps below are timed in seconds, so the normalized time is scaled back by the
        // state's length. The nodes are looked up by name at each step, and one that is missing is
        // skipped; renaming "LoadingBar" or "LoadingCaption" where the panel is built would
        // silently stop its part of the animation.
        const float seconds = normalized * kLoadingSeconds;
        Node* bar = panel.Find("LoadingBar");
        if (bar != nullptr) {
            for (size_t k = 0; k < bar->Children().size(); ++k) {
                // A child's index sets its delay, so the order in which the blocks are created is
                // the order in which they pop. Block 2, for example, grows from 0.5 to 0.76
                // seconds and overlaps block 3, which starts at 0.69.
                const float start = 0.12f + 0.19f * static_cast<float>(k);
                const float progress = std::clamp((seconds - start) / 0.26f, 0.0f, 1.0f);
                // OutBack runs past 1 before it settles, which gives the pop; a block that has not
                // started stays at exactly zero.
                const float scale = progress <= 0 ? 0.0f : Evaluate(Ease::OutBack, progress);
                bar->Children()[k]->localScale = {scale, scale, 1};
            }
        }
        if (Node* caption = panel.Find("LoadingCaption")) {
            if (auto* label = caption->GetComponent<TextLabel>()) {
                // The alpha swings between 0.3 and 1, starting at 1, and one pulse takes about
                // 1.05 seconds (2 pi / 6).
                label->color.a = 0.65f + 0.35f * std::cos(seconds * 6.0f);
            }
        }
    };
    state.events.push_back({kLoadingSeconds, PanelLoadingController::kLoadGameEvent});
    return state;
}

PanelLoadingController& BuildLoadingPanel(Scene& scene) {
    Node& panel = scene.CreateRoot("PanelLoading");
    // A row of empty board cells that the blocks fill, like a line about to be cleared.
    Node& track = panel.CreateChild("LoadingTrack");
    track.localPosition = {0, -1.2f, 0};
    // One rounded, framed panel under the cells, as the board has, rather than square tiles.
    CreateSprite(track, "Panel", "loading_track", {8.0f, 1.4f}, {}, UiLayer::Decor);
    for (size_t k = 0; k < kLoadingBlocks.size(); ++k) {
        // Centres run from -3.3 to 3.3, so one-unit cells leave gaps of 0.1 and fill 7.6 of the
        // panel's 8 units. The blocks below repeat this formula and the track's height of -1.2;
        // all three must agree for a block to land on its cell.
        const Vec3 at{-3.3f + 1.1f * static_cast<float>(k), 0, 0};
        CreateSprite(track, "Cell" + std::to_string(k), "sprGrid", {1.0f, 1.0f}, at, UiLayer::Decor + 1);
    }
    Node& bar = panel.CreateChild("LoadingBar");
    bar.localPosition = {0, -1.2f, 0};
    for (size_t k = 0; k < kLoadingBlocks.size(); ++k) {
        SpriteRenderer& block =
            CreateSprite(bar, "Block" + std::to_string(k), kLoadingBlocks[k], {0.98f, 0.98f},
                         {-3.3f + 1.1f * static_cast<float>(k), 0, 0}, UiLayer::Panel);
        // Hidden by scale until the animation grows it, so the full row cannot flash up before the
        // first step.
        block.node().localScale = {0, 0, 1};
    }
    TextLabel& loading =
        CreateLabel(panel, "LoadingCaption", "Loading...", 0.8f, {0, -2.75f, 0}, UiLayer::Caption);
    loading.node().AddComponent<FittedText>(0.8f, 8.0f);

    auto& controller = panel.AddComponent<PanelLoadingController>();
    // Only the loading caption exists at this point. BuildHomePanel fills in the two mode captions
    // and the panel to show, so it has to run before the animation's closing event.
    controller.Loading = &loading;
    controller.SetCaptionSets(LoadMenuCaptions(Engine::Get().resources));
    auto& animator = panel.AddComponent<Animator>();
    animator.AddState(LoadingAnimation());
    animator.Play(PanelLoadingController::kLoadingState);
    return controller;
}

Node& BuildModeButton(Node& parent, const std::string& name, const std::string& sprite, Vec3 position,
                      Vec2 size, std::function<void()> onClick, TextLabel*& caption) {
    Button& button = CreateButton(parent, name, sprite, size, position, UiLayer::Button, std::move(onClick));
    // The caption's room shrinks in proportion to the button: the Challenge button, 5.65 wide,
    // gets 5.65 * 6.4 / 7.6, about 4.76 units. The label is handed back through the reference
    // parameter, because the return value is the button's node.
    caption =
        &AddCaption(button.node(), name, kModeCaptionHeight, size.x * kModeCaptionWidth / kModeButtonSize.x,
                    UiLayer::Caption, {0, kModeCaptionLift, 0});
    return button.node();
}

PanelHomeController& BuildHomePanel(Scene& scene, PanelLoadingController& loading) {
    Node& panel = scene.CreateRoot("PanelHome");
    // The click handlers below capture this component by reference, so it must live as long as the
    // buttons can be pressed; they all sit under the same panel node.
    auto& home = panel.AddComponent<PanelHomeController>();
    Node& buttons = panel.CreateChild("Buttons");
    home.buttons = &buttons;

    // Best score: the crown and the Classic record on a dark pill.
    Node& best = buttons.CreateChild("BestScore");
    best.localPosition = {0, 2.75f, 0};
    CreateLabel(best, "BestTitle", "BEST", 0.5f, {0, 1.05f, 0}, UiLayer::Caption);
    CreateSprite(best, "Pill", "counter_pill", {4.4f, 4.4f * 110.0f / 280.0f}, {}, UiLayer::Panel);
    CreateSprite(best, "Crown", "crown", {1.05f, 1.05f * 110.0f / 140.0f}, {-1.45f, 0.05f, 0},
                 UiLayer::ButtonIcon);
    home.bestScore = &CreateLabel(best, "BestValue", "0", 0.78f, {0.35f, 0.02f, 0}, UiLayer::Caption);
    home.bestScore->node().AddComponent<FittedText>(0.78f, 2.6f);

    TextLabel* classicCaption = nullptr;
    TextLabel* challengeCaption = nullptr;
    BuildModeButton(
        buttons, "BtnClassic", "button_green", {0, 0.2f, 0}, kModeButtonSize, [&home] { home.BtnClassic(); },
        classicCaption);
    // Challenge shares its row with the map button, so the row is as wide as the Classic button.
    const float rowLeft = -kModeButtonSize.x / 2;
    // 7.6 - 1.75 - 0.2 = 5.65. Challenge then spans -3.8 to 1.85 and the map button 2.05 to 3.8,
    // so the row ends flush with the Classic button on both sides.
    const float challengeWidth = kModeButtonSize.x - kMapButtonSize - kMapButtonGap;
    Node& challenge = BuildModeButton(
        buttons, "BtnChallenge", "button_orange", {rowLeft + challengeWidth / 2, -2.95f, 0},
        {challengeWidth, kModeButtonSize.y}, [&home] { home.BtnChallenge(); }, challengeCaption);
    Button& mapButton =
        CreateButton(buttons, "ButtonLevelMap", "button_round_blue", {kMapButtonSize, kMapButtonSize},
                     {-rowLeft - kMapButtonSize / 2, -2.95f + 0.08f, 0}, UiLayer::Button,
                     [&home] { home.ButtonLevelMap(); });
    CreateSprite(mapButton.node(), "Icon", "icon_map", {kMapButtonSize * 0.58f, kMapButtonSize * 0.58f},
                 {0, 0.03f, 0}, UiLayer::ButtonIcon);
    // The level Challenge opens, on a star at the button's corner: numbers need no translation.
    Node& badge = challenge.CreateChild("LevelBadge");
    // Placed from the button's own width, 5.65 / 2 - 0.45 = 2.375 right of its centre, so the star
    // stays at the corner if the row's split changes.
    badge.localPosition = {challengeWidth / 2 - 0.45f, 0.85f, 0};
    CreateSprite(badge, "Star", "star", {1.7f, 1.7f}, {}, UiLayer::ButtonIcon);
    home.levelReached = &CreateLabel(badge, "Level", "1", 0.6f, {0, -0.08f, 0}, UiLayer::Caption + 1);
    // Quicksand's digits are wider than its average letter: three of them must still sit inside
    // the star's body, not across its points.
    home.levelReached->node().AddComponent<FittedText>(0.6f, 0.74f);
    // The loading controller holds the caption sets, so it needs the labels that belong to this
    // panel.
    loading.Classic = classicCaption;
    loading.Challenge = challengeCaption;

    Node& row = buttons.CreateChild("ServiceButtons");
    row.localPosition = {0, -7.35f, 0};
    row.AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Bottom, 2.15f);
    const Vec2 round{kRoundButtonSize, kRoundButtonSize};
    // Each row holds the node name, the button face, the icon and the method to call, so one loop
    // can build every service button.
    const std::array<std::tuple<const char*, const char*, const char*, void (PanelHomeController::*)()>, 4>
        serviceButtons = {{
            {"ButtonShare", "button_round_blue", "icon_share", &PanelHomeController::ButtonShare},
            {"ButtonLeaderboard", "button_round_red", "icon_leaderboard",
             &PanelHomeController::ButtonLeaderboard},
            {"ButtonRate", "button_round_orange", "icon_rate", &PanelHomeController::ButtonRate},
            {"ButtonPolicy", "button_round_green", "icon_policy", &PanelHomeController::ButtonPolicy},
        }};
    for (size_t k = 0; k < serviceButtons.size(); ++k) {
        const auto& [name, face, icon, handler] = serviceButtons[k];
        // Subtracting 1.5, half of the count less one, centres four buttons at -3.375, -1.125,
        // 1.125 and 3.375. A fifth entry would need 2 here, and a smaller step to stay within the
        // 10.6875 units of the design width.
        const float x = kServiceButtonStep * (static_cast<float>(k) - 1.5f);
        AddRoundIcon(CreateButton(row, name, face, round, {x, 0, 0}, UiLayer::Button,
                                  [&home, handler = handler] { (home.*handler)(); })
                         .node(),
                     icon, UiLayer::ButtonIcon);
    }

    // The way out of the app on a desktop, where there is no back key to press.
    Node& corner = panel.CreateChild("QuitCorner");
    corner.localPosition = {4.35f, 8.55f, 0};
    corner.AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Top, 0.95f);
    AddRoundIcon(CreateButton(corner, "ButtonQuit", "button_round_red", {1.25f, 1.25f}, {}, UiLayer::Button,
                              [&home] { home.ButtonQuit(); })
                     .node(),
                 "icon_close", UiLayer::ButtonIcon);
    // Only the loading animation shows the home panel.
    panel.SetActive(false);
    loading.PanelHome = &panel;
    return home;
}

PanelQuitGame& BuildQuitPopup(Scene& scene) {
    Node& popup = scene.CreateRoot("PanelQuitGame");
    auto& quit = popup.AddComponent<PanelQuitGame>();

    SpriteRenderer& shade = CreateSprite(popup, "Shade", "bg_menu", {10.6875f, 19}, {}, UiLayer::Shade);
    shade.color = {0, 0, 0, 0.62f};
    shade.node().AddComponent<CoverScreen>(1080.0f / 1920.0f);
    // The collider does not follow the window as the sprite does, so its fixed size has to exceed
    // any view. The card's buttons pass UiPick::Popup, which sets them apart from this shade.
    shade.node().AddComponent<BoxCollider2D>(Vec2{200, 200}, UiPick::Shade);

    Node& card = popup.CreateChild("Card");
    card.localPosition = {0, 0.4f, 0};
    quit.card = &card;
    CreateSprite(card, "Panel", "panel_popup", {8.2f, 7.6f}, {}, UiLayer::Popup);
    Node& ribbon = CreateSprite(card, "Ribbon", "panel_ribbon", {7.8f, 7.8f * 180.0f / 820.0f}, {0, 3.55f, 0},
                                UiLayer::PopupButton)
                       .node();
    CreateLabel(ribbon, "Title", "Quit game?", 0.78f, {0, 0.16f, 0}, UiLayer::PopupCaption);
    // The rows must deduce to one tuple type for the list to compile, so a new row needs float
    // literals such as 1.35f, not 1.35.
    for (auto [name, text, y, height] : {std::tuple{"Question", "Leaving already?", 1.35f, 0.74f},
                                         std::tuple{"Reassurance", "Your progress is saved.", 0.4f, 0.56f}}) {
        TextLabel& line = CreateLabel(card, name, text, 0.6f, {0, y, 0}, UiLayer::PopupCaption);
        line.color = kDarkText;
        line.outline = false;
        line.node().AddComponent<FittedText>(height, 6.8f);
    }
    const Vec2 size{3.3f, 3.3f * 150.0f / 420.0f};
    // At 3.3 wide and 1.85 either side of the centre, the two answers leave 0.4 units between them
    // and 0.6 to each edge of the 8.2 wide card.
    Button& yes = CreateButton(
        card, "BYes", "button_red", size, {-1.85f, -1.85f, 0}, UiLayer::PopupButton, [&quit] { quit.BYes(); },
        UiPick::Popup);
    AddCaption(yes.node(), "Yes", 0.7f, 2.6f, UiLayer::PopupCaption, {0, 0.06f, 0});
    Button& no = CreateButton(
        card, "BNo", "button_green", size, {1.85f, -1.85f, 0}, UiLayer::PopupButton, [&quit] { quit.BNo(); },
        UiPick::Popup);
    AddCaption(no.node(), "No", 0.7f, 2.6f, UiLayer::PopupCaption, {0, 0.06f, 0});
    popup.SetActive(false);
    return quit;
}

NoticePill& BuildToast(Scene& scene) {
    Node& root = scene.CreateRoot("Toast");
    root.localPosition = {0, -5.45f, 0};
    root.AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Bottom, 4.05f);
    return BuildNoticePill(root, UiLayer::Toast);
}

}  // namespace

void BuildMainMenu(Scene& scene) {
    scene.CreateRoot("MainMenu").AddComponent<ScreenCamera>();
    scene.CreateRoot("GameManager").AddComponent<GameManager>();
    scene.CreateRoot("LoadingControl").AddComponent<LoadingControl>();
    Node& api = scene.CreateRoot("API");
    api.AddComponent<API>();
    api.AddComponent<AdmobManager>();
    // The ads and the leaderboard draw over every scene, so they stay with the service front.
    BuildServiceScreens(api);
    scene.CreateRoot("AudioManager").AddComponent<AudioManager>();
    // For the home panel's leaderboard button.
    AddLeaderboardManager(scene);

    BuildBackground(scene);
    PanelLoadingController& loading = BuildLoadingPanel(scene);
    PanelHomeController& home = BuildHomePanel(scene, loading);
    // The map has a button for every level that ships (level 0 is Classic mode's); without any,
    // Challenge only says "Updating...".
    const int challengeLevels = std::max(0, ShippedLevels(Engine::Get().resources).Count() - 1);
    home.challengeAvailable = challengeLevels > 0;
    // The map is built even for zero levels, so the home controller has a map pointer either way
    // and challengeAvailable alone carries the difference.
    home.levelMap = &BuildLevelMap(scene, challengeLevels);
    home.levelMap->onPlayLevel = [&home](int level) { home.PlayChallengeLevel(level); };
    home.quitPopup = &BuildQuitPopup(scene);
    home.toast = &BuildToast(scene);
}

}  // namespace tess
