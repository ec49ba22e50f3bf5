/*
 * Assembles the node tree of the play scene in code and wires it to the controller.
 * RegisterPlayScene stores the options in a builder, and each run of that builder calls
 * BuildPlayScene on the scene it is given. The layout anchors, board, bars, tray pieces and quest
 * icons are created first, because the controller at the end receives plain pointers to them.
 * Popups and quest panels start inactive, and positions come from the PlayLayout in the options or
 * are small offsets from it.
 */
#include "play/play_scene.h"

#include <array>
#include <string>
#include <utility>

#include "cells/grid_prefab.h"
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
#include "play/gameplay_control.h"
#include "ui/top_adsbar.h"
#include "ui/ui_manager.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

// Tray pieces and the drag proxy get different orders, 12 and 15, so a dragged piece never ties
// with one still in the tray.
constexpr int kTrayPieceOrder = 12;
constexpr int kProxyOrder = 15;

// Returns a pointer because the callers store it straight into pointer fields. Children added to
// the node later stay hidden with it until it is activated.
Node* HiddenChild(Node& parent, const std::string& name) {
    Node& child = parent.CreateChild(name);
    child.SetActive(false);
    return &child;
}

// The label starts empty, and its position is relative to the parent. For example, TxtScoreOutLine
// at y -0.2 under a bar at y 8.2 ends up at 8.0.
TextLabel* Text(Node& parent, const std::string& name, Vec3 position, float height = 0.6f) {
    Node& node = parent.CreateChild(name);
    node.localPosition = position;
    return &node.AddComponent<TextLabel>("", height, 20);
}

// Classic and Challenge readouts hang under separate mode nodes, so switching the mode means
// toggling two nodes rather than every label.
void BuildTopBar(Scene& scene) {
    Node& bar = scene.CreateRoot("TopBar");
    bar.localPosition = {0, 8.2f, 0};
    auto& animator = bar.AddComponent<Animator>();
    // The state has a name and a length of half a second but no further content here; the name is
    // what a caller would use to play it.
    AnimatorState appear;
    appear.name = "TopAppear2";
    appear.length = 0.5f;
    animator.AddState(std::move(appear));
    auto& top = bar.AddComponent<UITopControl>();
    top.Ani = &animator;
    top.ModeClassic = &bar.CreateChild("ModeClassic");
    top.ModeChallenger = &bar.CreateChild("ModeChallenger");
    top.TxtHighScoreOutLine = Text(*top.ModeClassic, "TxtHighScoreOutLine", {-3, 0, 0});
    top.TxtScoreOutLine = Text(*top.ModeClassic, "TxtScoreOutLine", {0, -0.2f, 0}, 0.9f);
    top.TxtLevel = Text(*top.ModeChallenger, "TxtLevel", {-3.5f, 0, 0});
    // Time and move texts share the same spot, 3.5 to the right. Each has its own parent node so
    // that one can be hidden while the other shows.
    top.InfoTime = &top.ModeChallenger->CreateChild("InfoTime");
    top.TxtTime = Text(*top.InfoTime, "TxtTime", {3.5f, 0, 0});
    top.InfoMove = &top.ModeChallenger->CreateChild("InfoMove");
    top.TxtMove = Text(*top.InfoMove, "TxtMove", {3.5f, 0, 0});
    top.BtnAudio = &bar.CreateChild("BtnAudio");
    top.BtnMusic = &bar.CreateChild("BtnMusic");
}

}  // namespace

void BuildPlayScene(Scene& scene, const PlaySceneOptions& options) {
    const PlayLayout& layout = options.layout;

    FillDefaultBlockColorDefine(scene.CreateRoot("BlockColorDefine").AddComponent<BlockColorDefine>());

    // Layout anchors; the tray-slot group holds only anchors, never the pieces themselves.
    Node& layoutRoot = scene.CreateRoot("UiManager");
    auto& uiManager = layoutRoot.AddComponent<UiManager>();
    uiManager.BoardPossMid = &layoutRoot.CreateChild("BoardPossMid");
    uiManager.BoardPossMid->localPosition = layout.board;
    uiManager.BgPossBot = &layoutRoot.CreateChild("BgPossBot");
    uiManager.BgPossBot->localPosition = {0, layout.trayY, 0};
    Node& slots = layoutRoot.CreateChild("TraySlots");
    // Addresses of the three anchor fields, so that the loop below can fill BlockMove1 to
    // BlockMove3 by index.
    std::array<Node**, 3> anchors = {&uiManager.BlockMove1, &uiManager.BlockMove2, &uiManager.BlockMove3};
    for (int k = 0; k < 3; ++k) {
        Node& anchor = slots.CreateChild("BlockMove" + std::to_string(k + 1));
        // Subtracting 1 centres the row on x = 0: with the default spacing of 3.4 the anchors
        // stand at -3.4, 0 and 3.4, at height -6.6.
        anchor.localPosition = {layout.traySpacing * static_cast<float>(k - 1), layout.trayY, 0};
        *anchors[static_cast<size_t>(k)] = &anchor;
    }

    Node& board = scene.CreateRoot("Board");
    board.localPosition = layout.board;
    // The same node is handed to the controller below; both must refer to one board, since the
    // controller spawns bubbles under it.
    uiManager.Board = &board;
    Node& frame = scene.CreateRoot("gameplayPlaceholder");

    BuildTopBar(scene);

    Node& boosterBar = scene.CreateRoot("TopAdsBar");
    // Placed relative to the tray, so it follows a changed trayY: with the default -6.6 it stands
    // at -4.5.
    boosterBar.localPosition = {0, layout.trayY + 2.1f, 0};
    auto& booster = boosterBar.AddComponent<TopAdsbar>();
    for (int k = 0; k < 3; ++k) {
        booster.LstFxHammerRotation[static_cast<size_t>(k)] =
            HiddenChild(boosterBar, "FxHammerRotation" + std::to_string(k));
        booster.Gits[static_cast<size_t>(k)] = &boosterBar.CreateChild("Gift" + std::to_string(k));
    }
    booster.ButtonSpell = &boosterBar.CreateChild("ButtonSpell").AddComponent<Button>();

    Node& tray = scene.CreateRoot("Tray");
    std::vector<Block*> pieces;
    for (int k = 0; k < 3; ++k) {
        // The same formula as for the BlockMove anchors above. Change both together, or the pieces
        // will start away from their slots.
        const Vec3 slot{layout.traySpacing * static_cast<float>(k - 1), layout.trayY, 0};
        pieces.push_back(&CreatePieceNode(tray, "StartBlock" + std::to_string(k + 1), slot, kTrayPieceOrder));
    }
    // A fourth piece node outside the tray, under its own root, so it is not one of the three
    // entries in listStartBlock.
    Block& proxy = CreatePieceNode(scene.CreateRoot("MoveBlockRoot"), "MoveBlock", {}, kProxyOrder);
    // The proxy is never pressed: the controller moves it itself.
    proxy.node().GetComponent<BoxCollider2D>()->SetEnabled(false);

    Node& quests = scene.CreateRoot("QuestPanels");
    // This order must match questIcons below, entry by entry, because icons are paired by index
    // alone. It is not the order of kQuestTargetFields: index 3 is Gosh here but Ice there.
    const std::array<const char*, 18> questNames = {
        "Dog",       "Block",   "IronBox",   "Gosh",      "Ice",       "Score",
        "BoomSp1",   "BoomSp2", "BubbleBig", "CakeCream", "Rocket",    "WaterMelon",
        "ChainIron", "Brick",   "Balloon",   "BoxRed",    "BoxYellow", "BoxBlue"};
    std::array<Node*, 18> icons{};
    for (size_t k = 0; k < questNames.size(); ++k) {
        Node* panel = HiddenChild(quests, std::string("Panel") + questNames[k]);
        // The icon itself is left active inside a hidden panel, so a quest is revealed by
        // activating the icon's parent.
        icons[k] = &panel->CreateChild(std::string("TransQuest") + questNames[k]);
    }

    Node& popups = scene.CreateRoot("Popups");
    Node& scoreEffect = scene.CreateRoot("TextGetScoreEffect");
    // Takes only the board's height and stays at x = 0, even if the layout moves the board
    // sideways.
    scoreEffect.localPosition = {0, layout.board.y, 0};
    auto& scoreText = scoreEffect.AddComponent<TextLabel>("", 1.2f, 30);
    scoreEffect.SetActive(false);

    Node& controllerNode = scene.CreateRoot("GameplayControl");
    // An empty addController tests false and gives the plain GameplayControl. A supplied one must
    // add the component to this node and return it, as the fields below are set on the result.
    GameplayControl& controller = options.addController ? options.addController(controllerNode)
                                                        : controllerNode.AddComponent<GameplayControl>();
    controller.services = options.services;
    controller.tutorial = options.tutorial;
    // The list is copied, and it is never empty: without levels it holds one default MapInfor, so
    // index 0 always exists.
    controller.ListMap = options.levels.empty() ? std::vector<MapInfor>{MapInfor{}} : options.levels;
    controller.Board = &board;
    controller.gameplayPlaceholder = &frame;
    controller.gridPrefap = MakeGridPrefab();
    controller.TextGetScoreEffect = &scoreText;
    controller.moveBlock = &proxy;
    controller.listStartBlock = pieces;
    controller.TopAdsBar = &booster;
    controller.LosePopup = HiddenChild(popups, "LosePopup");
    controller.LosePopupClassic = HiddenChild(popups, "LosePopupClassic");
    controller.RatePopup = HiddenChild(popups, "RatePopup");
    controller.GoalAgain = HiddenChild(popups, "GoalAgain");
    controller.PanelShowVideoAds = HiddenChild(popups, "PanelShowVideoAds");
    controller.PanelVictory = HiddenChild(popups, "PanelVictory");
    controller.PanelTips = HiddenChild(popups, "PanelTips");
    controller.PanelQuitLevelMap = HiddenChild(popups, "PanelQuitLevelMap");
    controller.ShowVideoAdsContinueGame = HiddenChild(popups, "ShowVideoAdsContinueGame");
    // Addresses of the controller's icon fields in the order of questNames. A new quest needs an
    // entry at the same index in both lists, and the size 18 raised in both questNames and icons.
    Node** questIcons[] = {
        &controller.TransQuestDog,       &controller.TransQuestBlock,     &controller.TransQuestIronBox,
        &controller.TransQuestGosh,      &controller.TransQuestIce,       &controller.TransQuestScore,
        &controller.TransQuestBoomSp1,   &controller.TransQuestBoomSp2,   &controller.TransQuestBubbleBig,
        &controller.TransQuestCakeCream, &controller.TransQuestRocket,    &controller.TransQuestWaterMelon,
        &controller.TransQuestChainIron, &controller.TransQuestBrick,     &controller.TransQuestBalloon,
        &controller.TransQuestBoxRed,    &controller.TransQuestBoxYellow, &controller.TransQuestBoxBlue};
    for (size_t k = 0; k < icons.size(); ++k) *questIcons[k] = icons[k];
    // SpawnBubbleOutBoder draws an index from 0 to 2 into this list and appends "_level_1" to get
    // the sprite, so index 1 gives "bubble_cat_1_level_1".
    controller.LstBallSmallDog = {"bubble_cat_0", "bubble_cat_1", "bubble_cat_2"};
    controller.LstBallSmallDogFx = controller.LstBallSmallDog;
    controller.LstSpawnSmallDog = {"spawn_bubble_cat_0", "spawn_bubble_cat_1", "spawn_bubble_cat_2"};
    // PlaySound falls back to this source when there is neither an installed player nor an
    // AudioManager.
    controller.soundSource = &controllerNode.CreateChild("AS_SOUND").AddComponent<AudioSource>();
    auto& music = controllerNode.CreateChild("AS_MUSIC").AddComponent<AudioSource>();
    music.clip = "music_main";
    music.loop = true;
    controller.musicSource = &music;
}

// The options are moved into the builder, so they outlive this call and serve every build.
// Pointers inside them, such as tutorial and those in services, are not deep-copied: what they
// point to must live as long as the scene can be built.
void RegisterPlayScene(Engine& engine, PlaySceneOptions options) {
    engine.RegisterScene(kPlaySceneName,
                         [options = std::move(options)](Scene& scene) { BuildPlayScene(scene, options); });
}

}  // namespace tess
