/*
 * Assembles the play scene in one pass and wires its parts to the gameplay controller. The colour
 * registry comes first, then the screen parts, the board, the tray, the root for the popups and
 * the score text. The controller is added after them and receives pointers to what exists, while
 * its popups are built straight into its fields. The tutorial, the language table and the keyboard
 * cursor come last, because they take the controller, its popups or the board. Registration stores
 * a builder that keeps its own options for whenever the scene is built.
 */
#include "ui/play_scene.h"

#include <array>
#include <string>
#include <utility>

#include "cells/cell_displays.h"
#include "cells/grid_prefab.h"
#include "effects/effect_templates.h"
#include "effects/floating_text.h"
#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "pieces/block_color_define.h"
#include "pieces/block_color_define_defaults.h"
#include "pieces/block_prefab.h"
#include "pieces/keyboard_play.h"
#include "play/board_frame_tiles.h"
#include "play/gameplay_control.h"
#include "play/level_catalogue.h"
#include "play/quest_kinds.h"
#include "tutorial/tips_controller.h"
#include "tutorial/tutorial_control.h"
#include "ui/audio_manager.h"
#include "ui/challenge_bar_builder.h"
#include "ui/challenge_popup_builder.h"
#include "ui/draw_order.h"
#include "ui/focus_spotlight.h"
#include "ui/goal_popup.h"
#include "ui/load_language.h"
#include "ui/lose_popup_control.h"
#include "ui/menu_layout.h"
#include "ui/offer_popup_builder.h"
#include "ui/popup_builder.h"
#include "ui/service_screens.h"
#include "ui/tips_panel_builder.h"
#include "ui/top_adsbar.h"
#include "ui/top_screen_builder.h"
#include "ui/tutorial_builder.h"
#include "ui/ui_manager.h"
#include "ui/ui_top_control.h"
#include "ui/widgets.h"
#include "ui/win_popup_control.h"

namespace tess {
namespace {

// Only the two ends are compared, so kBackground must stay the lowest cell order and kLose the
// highest for this check to cover the orders between them.
static_assert(PlayLayer::BoardFirst <= CellDrawOrder::kBackground &&
                  CellDrawOrder::kLose <= PlayLayer::BoardLast,
              "a cell draws within the board's band of the play screen");

// Carries the tray from BuildTray to the controller. The pointers refer to components on the
// scene's nodes, and the pieces are in slot order from left to right.
struct Tray {
    std::vector<Block*> pieces;
    Block* proxy = nullptr;
};

// The three tray pieces in their slots, and the drag proxy that a lifted piece becomes.
Tray BuildTray(Scene& scene, const PlayLayout& layout, UiManager& uiManager) {
    Tray tray;
    Node& root = scene.CreateRoot("Tray");
    for (int k = 0; k < 3; ++k) {
        // The slots are centred on x = 0: with the default spacing of 3.4 they lie at -3.4, 0 and
        // 3.4.
        const Vec3 slot{layout.traySpacing * static_cast<float>(k - 1), layout.trayY, 0};
        tray.pieces.push_back(
            &CreatePieceNode(root, "StartBlock" + std::to_string(k + 1), slot, PlayLayer::TrayPiece));
        // The layout manager gets the piece's node as well, since it moves the tray with the
        // bottom edge on other screen shapes. The index must match the slot.
        uiManager.StartBlocks[static_cast<size_t>(k)] = &tray.pieces.back()->node();
    }
    tray.proxy =
        &CreatePieceNode(scene.CreateRoot("MoveBlockRoot"), "MoveBlock", {}, PlayLayer::DraggedPiece);
    // The proxy is never pressed: the controller moves it itself.
    tray.proxy->node().GetComponent<BoxCollider2D>()->SetEnabled(false);
    return tray;
}

// The keyboard's cursor rides on the board, so it takes the board's scale; the chosen piece's
// outline sits behind the tray pieces.
void AddKeyboardPlay(Scene& scene, Node& board) {
    // The two markers have different parents: the cursor is a child of the board and uses board
    // coordinates, while the choice outline hangs under this root and uses the same space as the
    // tray.
    Node& root = scene.CreateRoot("KeyboardPlay");
    auto& keyboard = root.AddComponent<KeyboardPlay>();
    keyboard.cursor =
        &CreateSprite(board, "KeyboardCursor", "keyboard_cursor", {1.3f, 1.3f}, {}, PlayLayer::KeyboardCursor)
             .node();
    keyboard.choice =
        &CreateSprite(root, "KeyboardChoice", "keyboard_choice", {3.2f, 2.6f}, {}, PlayLayer::KeyboardChoice)
             .node();
    // Both markers start hidden, so neither shows at the origin before it has been given a place.
    keyboard.cursor->SetActive(false);
    keyboard.choice->SetActive(false);
}

// Builds the popups under one root and stores each in the controller field that shows it.
// AddLoadLanguage reads several of these fields to find its labels, so this has to run before it.
void GivePopups(Node& popups, GameplayControl& controller) {
    controller.FocusTus = &BuildLoseSpotlight(popups).node();
    controller.GoalAgain = &BuildGoalPopup(popups);
    controller.LosePopup = &BuildLosePopup(popups);
    controller.LosePopupClassic = &BuildLosePopupClassic(popups);
    controller.PanelVictory = &BuildPanelVictory(popups);
    controller.RatePopup = &BuildRatePopup(popups);
    controller.PanelShowVideoAds = &BuildPanelShowVideoAds(popups);
    controller.PanelTips = &BuildPanelTips(popups);
    controller.PanelQuitLevelMap = &BuildPanelQuitLevelMap(popups);
    controller.ShowVideoAdsContinueGame = &BuildShowVideoAdsContinueGame(popups);
}

// The quest icons of the top bar; each one's parent is its quest's panel.
void GiveQuestPanels(const PlayScreenParts& screen, GameplayControl& controller) {
    // `quest.icon` is a pointer to a member of the controller, so the table row itself names the
    // field to fill. The icon is picked by the quest's kind and not by its row, which leaves the
    // table free to change its order.
    for (const QuestRow& quest : kQuests)
        controller.*quest.icon = screen.questIcons[static_cast<size_t>(quest.kind)];
}

// The levels the scene was given, or else the shipped ones with the reasons any was refused.
void GiveLevels(const PlaySceneOptions& options, GameplayControl& controller) {
    if (!options.levels.empty()) {
        controller.ListMap = options.levels;
        controller.ListMapRefused = options.levelsRefused;
        // Makes the two lists the same length, so a level's index is valid in both. With three
        // levels and one reason, entries 1 and 2 become empty strings, which mean playable;
        // surplus reasons are dropped.
        controller.ListMapRefused.resize(options.levels.size());
        return;
    }
    const LevelSet& shipped = ShippedLevels(Engine::Get().resources);
    controller.ListMap = shipped.maps;
    controller.ListMapRefused = shipped.refused;
}

// One pair of sound sources for the whole app: the sound manager's when the app started from the
// menu, else (tests and tools that build the play scene alone) a pair of the controller's own.
void GiveSoundSources(Node& controllerNode, GameplayControl& controller) {
    // Both shared sources must exist. If either is missing the controller gets a complete pair of
    // its own, never one of each.
    if (AudioManager* sound = AudioManager::instance;
        sound != nullptr && sound->AS_SOUND && sound->AS_MUSIC) {
        controller.soundSource = sound->AS_SOUND;
        controller.musicSource = sound->AS_MUSIC;
        return;
    }
    controller.soundSource = &controllerNode.CreateChild("AS_SOUND").AddComponent<AudioSource>();
    auto& music = controllerNode.CreateChild("AS_MUSIC").AddComponent<AudioSource>();
    // The clip and its looping are only set up here; nothing in this function starts the music.
    music.clip = "music_main";
    music.loop = true;
    controller.musicSource = &music;
}

// The text label at `path` under `root`, or the first one under that node (a button's caption).
TextLabel* LabelAt(Node* root, const std::string& path) {
    // A null root or an unknown path gives null instead of failing, so a popup that lacks a text
    // simply leaves that entry of the language table unset.
    Node* node = root != nullptr ? root->Find(path) : nullptr;
    return node != nullptr ? node->GetComponentInChildren<TextLabel>(true) : nullptr;
}

// Works for any popup control with a `goals.scoreCaption`. The control must sit on the node that
// is passed in, as its children are not searched.
template <class Control>
TextLabel* ScoreCaptionOf(Node* popup) {
    Control* control = popup != nullptr ? popup->GetComponent<Control>() : nullptr;
    return control != nullptr ? control->goals.scoreCaption : nullptr;
}

// The localisation table, pointed at the texts of the popups built above.
void AddLoadLanguage(Scene& scene, const GameplayControl& controller, Node& topBar) {
    // Needs the controller's popups to be built already. The paths below repeat the node names
    // given by the popup builders, for example "Card/BYes" in the quit popup. Renaming a node
    // there leaves its label null here without any error, and the text then stays out of the
    // table's reach.
    auto& language = scene.CreateRoot("LoadLanguage")
                         .AddComponent<LoadLanguage>(LoadLanguageSets(Engine::Get().resources));
    language.AreYouSure = LabelAt(controller.PanelQuitLevelMap, "Card/Question");
    language.Exit = LabelAt(controller.PanelQuitLevelMap, "Card/BYes");
    language.IfYouLikeThisGame = LabelAt(controller.RatePopup, "Card/Question");
    language.Rate = LabelAt(controller.RatePopup, "Card/ButtonRate");
    language.LoadingTip = LabelAt(controller.PanelTips, "Card/Ribbon/Title");
    language.Tips =
        controller.PanelTips != nullptr ? controller.PanelTips->GetComponent<TipsController>() : nullptr;
    language.TxtNextLevel = LabelAt(controller.PanelVictory, "WinPopup/Card/bNext");
    language.TxtUpdating = LabelAt(controller.PanelVictory, "WinPopup/PanelUpdating/Card/Ribbon/Title");
    // The top bar's score caption is looked up by its shared name constant instead of a path, so
    // it does not depend on how the bar nests its nodes.
    Node* topScore = FindDescendant(topBar, kScoreCaptionName);
    language.TxtQuestScore = topScore != nullptr ? topScore->GetComponent<TextLabel>() : nullptr;
    language.TxtQuestScoreLose = ScoreCaptionOf<LosePopupControl>(controller.LosePopup);
    // The win control is on the child "WinPopup" and not on the victory panel's root, hence the
    // extra lookup before asking for its caption.
    language.TxtQuestScoreWin = ScoreCaptionOf<WinPopupControl>(
        controller.PanelVictory != nullptr ? controller.PanelVictory->Find("WinPopup") : nullptr);
    language.TxtQuestScoreGoal = ScoreCaptionOf<GoalPopup>(controller.GoalAgain);
    language.TxtShowVideoAdsInfo =
        LabelAt(controller.PanelShowVideoAds, "PopupShowVideoAds/Card/TxtShowVideoAdsInfo");
    language.TxtNoThanks = LabelAt(controller.PanelShowVideoAds, "PopupShowVideoAds/Card/ButtonNoThank");
    language.TxtInfo =
        LabelAt(controller.ShowVideoAdsContinueGame, "PopupShowVideoAdsContinueGame/Card/TxtInfo");
    language.TxtNoThanks_PopupShowVideoAdsContinueGame =
        LabelAt(controller.ShowVideoAdsContinueGame, "PopupShowVideoAdsContinueGame/Card/ButtonNoThank");
}

}  // namespace

// The order of the steps matters: a later step takes references to nodes and components made by
// earlier ones. Add a new part after everything it points to and before whatever reads it.
void BuildPlayScene(Scene& scene, const PlaySceneOptions& options) {
    const PlayLayout& layout = options.layout;

    auto& registry = scene.CreateRoot("BlockColorDefine").AddComponent<BlockColorDefine>();
    FillDefaultBlockColorDefine(registry);
    // Colours, effect templates and the two move-limit effects share one registry component, so it
    // is filled completely before any other part of the scene is built.
    FillEffectTemplates(registry);
    registry.FxTimeMove = LimitAppearEffect();
    registry.FxWarningTimeMoveEnd = LimitWarningEffect();

    // Everything around the board: backdrop, layout anchors, tray art, top bar, booster bar.
    const PlayScreenParts screen = BuildPlayScreen(scene, layout);
    UiManager& uiManager = *screen.layout;

    Node& board = scene.CreateRoot("Board");
    board.localPosition = layout.board;
    uiManager.Board = &board;
    // The frame moves with the board when the layout places it.
    Node& frame = board.CreateChild("gameplayPlaceholder");

    const Tray tray = BuildTray(scene, layout, uiManager);
    Node& popups = scene.CreateRoot("Popups");
    popups.AddComponent<KeepScreenSize>();
    Node& scoreEffect = scene.CreateRoot("TextGetScoreEffect");
    // The score text starts level with the board's centre, at y = 1.5 in the default layout. It is
    // switched off here, and the controller gets its label further down.
    scoreEffect.localPosition = {0, layout.board.y, 0};
    auto& scoreText = scoreEffect.AddComponent<TextLabel>("", 1.2f, PlayLayer::FloatingScore);
    scoreEffect.AddComponent<FloatingText>();
    scoreEffect.SetActive(false);

    Node& controllerNode = scene.CreateRoot("GameplayControl");
    // A supplied function must add the controller to this node itself and return it. Without one,
    // a plain GameplayControl is added. Everything after this works through the base reference, so
    // a subclass is wired in the same way.
    GameplayControl& controller = options.addController ? options.addController(controllerNode)
                                                        : controllerNode.AddComponent<GameplayControl>();
    controller.services = options.services;
    controller.tutorial = options.tutorial;
    GiveLevels(options, controller);
    controller.Board = &board;
    controller.gameplayPlaceholder = &frame;
    controller.tilePanels_fill = MakeFrameTiles("frame_fill_", false);
    controller.tilePanels_empty = MakeFrameTiles("frame_empty_", true);
    controller.gridPrefap = MakeGridPrefab();
    controller.TextGetScoreEffect = &scoreText;
    controller.moveBlock = tray.proxy;
    controller.listStartBlock = tray.pieces;
    // Can be null, which is why the tutorial step below checks the bar before it looks for the
    // spell button.
    controller.TopAdsBar = screen.boosterBar;
    GivePopups(popups, controller);
    GiveQuestPanels(screen, controller);
    controller.LstBallSmallDog = {"bubble_cat_0", "bubble_cat_1", "bubble_cat_2"};
    // The effect list is a copy of the ball list, so the line above must come first. A later
    // change to one list does not reach the other.
    controller.LstBallSmallDogFx = controller.LstBallSmallDog;
    controller.LstSpawnSmallDog = {"spawn_bubble_cat_0", "spawn_bubble_cat_1", "spawn_bubble_cat_2"};
    GiveSoundSources(controllerNode, controller);
    // A tutorial from the options is kept. Otherwise one is built now, when the controller already
    // has its board, pieces, popups and levels. It is given the spell button's node, or null if
    // the bar or the button does not exist.
    if (controller.tutorial == nullptr) {
        Node* rotation = screen.boosterBar != nullptr && screen.boosterBar->ButtonSpell != nullptr
                             ? &screen.boosterBar->ButtonSpell->node()
                             : nullptr;
        controller.tutorial = &BuildTutorial(scene, controller, rotation);
    }
    // The end popups' leaderboard buttons reach the games service through it.
    AddLeaderboardManager(scene);
    AddLoadLanguage(scene, controller, screen.topBar->node());
    AddKeyboardPlay(scene, board);
}

void RegisterPlayScene(Engine& engine, PlaySceneOptions options) {
    // The options are moved into the builder, so they outlive this call and serve every build of
    // the scene. The tutorial in them is a raw pointer and must still be valid each time the scene
    // is built.
    engine.RegisterScene(kPlaySceneName,
                         [options = std::move(options)](Scene& scene) { BuildPlayScene(scene, options); });
}

}  // namespace tess
