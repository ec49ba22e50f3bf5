/*
 * Plays one animated tip over the board and then starts the level. Each enabling of the panel
 * clears what the last tip left, picks an entry of ClipTips for the level and plays the animator
 * state of that name. The state's events call back by name into the operations bound in the
 * constructor: a SetInfoTips operation dresses the scene, an action operation spawns the break
 * effects. The end event, a tap and the timeout all meet in TipsOnComplete, where done_ lets the
 * first one through and turns the others away.
 */
#include "tutorial/tips_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "play/gameplay_control.h"
#include "play/level_catalogue.h"
#include "play/play_sound.h"
#include "tutorial/tip_effects.h"
#include "ui/top_audio_sources.h"

namespace tess {
namespace {

// One row per level: TipIndexForLevel takes the first row that matches, so a second row for the
// same level would have no effect.
struct FixedTip {
    int level;
    // Zero-based place in ClipTips, not a tip number; reordering ClipTips changes which tip these
    // levels show.
    int index;
};

// The levels that always show the tip of their novelty, and the tip index (into ClipTips).
constexpr std::array<FixedTip, 16> kFixedTips = {{
    {10, 1},
    {11, 2},
    {12, 3},
    {16, 4},
    {17, 5},
    {69, 0},
    {106, 0},
    {116, 11},
    {150, 8},
    {171, 9},
    {174, 10},
    {234, 12},
    {316, 12},
    {317, 15},
    {386, 16},
    {392, 16},
}};

void HideAll(const std::vector<Node*>& objects) {
    for (Node* object : objects) SetShown(object, false);
}

void ShowAll(const std::vector<Node*>& objects) {
    for (Node* object : objects) SetShown(object, true);
}

// Turns an unset renderer into a null node, so that ResetTipObjects can list renderers and plain
// nodes together without dereferencing a null.
Node* NodeOf(SpriteRenderer* renderer) {
    return renderer != nullptr ? &renderer->node() : nullptr;
}

// A list that is too short gives null, the same as an unset entry, so callers need a single null
// check for both cases.
Node* At(const std::vector<Node*>& objects, size_t index) {
    return index < objects.size() ? objects[index] : nullptr;
}

}  // namespace

// A new operation must be added to this table as well as to the class, with the exact name the
// animation event carries. Tips 1 and 16 have no action entry because nothing breaks by an
// operation in them.
TipsController::TipsController() {
    // The animation events reach the tip's operations by name.
    const std::pair<const char*, void (TipsController::*)()> operations[] = {
        {"SetInfoTips1", &TipsController::SetInfoTips1},
        {"SetInfoTips2", &TipsController::SetInfoTips2},
        {"SetInfoTips3", &TipsController::SetInfoTips3},
        {"SetInfoTips4", &TipsController::SetInfoTips4},
        {"SetInfoTips5", &TipsController::SetInfoTips5},
        {"SetInfoTips6", &TipsController::SetInfoTips6},
        {"SetInfoTips7", &TipsController::SetInfoTips7},
        {"SetInfoTips8", &TipsController::SetInfoTips8},
        {"SetInfoTips9", &TipsController::SetInfoTips9},
        {"SetInfoTips10", &TipsController::SetInfoTips10},
        {"SetInfoTips11", &TipsController::SetInfoTips11},
        {"SetInfoTips12", &TipsController::SetInfoTips12},
        {"SetInfoTips13", &TipsController::SetInfoTips13},
        {"SetInfoTips14", &TipsController::SetInfoTips14},
        {"SetInfoTips15", &TipsController::SetInfoTips15},
        {"SetInfoTips16", &TipsController::SetInfoTips16},
        {"SetInfoTips17", &TipsController::SetInfoTips17},
        {"SetInfoTips18", &TipsController::SetInfoTips18},
        {"Tip2Action", &TipsController::Tip2Action},
        {"Tip3Action", &TipsController::Tip3Action},
        {"Tip4Action", &TipsController::Tip4Action},
        {"Tip5Action", &TipsController::Tip5Action},
        {"Tip6Action", &TipsController::Tip6Action},
        {"Tip7Action", &TipsController::Tip7Action},
        {"Tip8Action", &TipsController::Tip8Action},
        {"Tip9Action", &TipsController::Tip9Action},
        {"Tip10Action", &TipsController::Tip10Action},
        {"Tip11Action", &TipsController::Tip11Action},
        {"Tip12Action", &TipsController::Tip12Action},
        {"Tip13Action", &TipsController::Tip13Action},
        {"Tip14Action", &TipsController::Tip14Action},
        {"Tip15Action", &TipsController::Tip15Action},
        {"Tip15Action2", &TipsController::Tip15Action2},
        {"Tip17Action", &TipsController::Tip17Action},
        {"Tip18Action", &TipsController::Tip18Action},
        {"TipsOnComplete", &TipsController::TipsOnComplete},
    };
    // Not a structured binding: clang 14 (the page's compiler) cannot capture one.
    for (const auto& entry : operations) {
        const auto operation = entry.second;
        // The bound call captures this controller by pointer, so the binding must not outlive it.
        BindOperation(entry.first, [this, operation] { (this->*operation)(); });
    }
}

// Level 10 gives index 1 when there are at least two clips. Level 386 asks for index 16, which
// needs 17 clips; with 16 it logs the shortage and falls through to the random draw.
int TipsController::TipIndexForLevel(int level, int clipCount, Random& random) {
    for (const FixedTip& fixed : kFixedTips) {
        if (fixed.level != level) continue;
        if (fixed.index < clipCount) return fixed.index;
        LogLine("TipsController: level " + std::to_string(level) + " asks for tip " +
                std::to_string(fixed.index) + " of " + std::to_string(clipCount) + "; a random tip shows");
        break;
    }
    // With no clips there is nothing to draw from; -1 tells OnEnable that no tip can play.
    return clipCount > 0 ? random.Range(0, clipCount) : -1;
}

// Hides what the SetInfoTips operations of any tip may have shown, because a skipped tip never
// reaches the action that would hide its own objects. The line blocks are not touched here.
void TipsController::ResetTipObjects() {
    for (const std::vector<Node*>* objects :
         {&DogTips6, &BubbleBigTips9, &ObjectTips11, &ObjectTips15, &BlockMove})
        HideAll(*objects);
    for (Node* object : {NodeOf(CakeCreamTips10), BrickTips12, Chocolate1Tips13, ChainIronTips14,
                         NodeOf(BubbleBigLv2Tips18)})
        SetShown(object, false);
    // A tip that sets no text must not show the sentence of the tip before it.
    SetText(_tipNull);
}

void TipsController::OnEnable() {
    // Reopens the guard for this showing; while it is true, TipsOnComplete returns at once and the
    // level could not start.
    done_ = false;
    ResetTipObjects();
    StopPlaySources();
    GameplayControl* controller = GameplayControl::instance;
    const int levels = controller != nullptr ? static_cast<int>(controller->ListMap.size()) : 0;
    // Without a controller the panel still works and picks the tip of level 1.
    const int level = controller != nullptr ? ChallengeLevelToPlay(controller->Level, levels) : 1;
    chosen_ = TipIndexForLevel(level, static_cast<int>(ClipTips.size()), Engine::Get().random);
    // The test for a negative index comes first, since the lookup in ClipTips relies on it.
    const bool playable = chosen_ >= 0 && AnimatorTip != nullptr &&
                          AnimatorTip->HasState(ClipTips[static_cast<size_t>(chosen_)]);
    if (playable) {
        // An earlier showing without a playable tip may have left the animator disabled, so it is
        // enabled before Play.
        AnimatorTip->SetEnabled(true);
        AnimatorTip->Play(ClipTips[static_cast<size_t>(chosen_)]);
    } else {
        // Whatever tip played last must not play on and start the level with its end.
        if (AnimatorTip != nullptr) AnimatorTip->SetEnabled(false);
        LogLine(
            "TipsController: no tip " +
            (chosen_ >= 0 ? "\"" + ClipTips[static_cast<size_t>(chosen_)] + "\"" : std::string("at all")) +
            " to show; the level starts after the timeout");
    }
    // Started in both cases: for a playable tip it is the fallback, and without one it is what
    // starts the level if the player does not tap.
    StartRoutine(StartWhenTipHangs());
}

Routine TipsController::StartWhenTipHangs() {
    co_await WaitRealSeconds(kTimeoutSeconds);
    // The tip ended or was skipped during the wait, so neither the log line nor a second start is
    // wanted.
    if (done_) co_return;
    LogLine("TipsController: tip " + std::to_string(chosen_) + " sent no end; the level starts");
    TipsOnComplete();
}

void TipsController::ButtonSkip() {
    // TipsOnComplete has the same guard; this one also keeps a late tap from making a sound.
    if (done_) return;
    PlaySound("Tap");
    TipsOnComplete();
}

void TipsController::TipsOnComplete() {
    // The end event, a tap and the timeout may all arrive: the level starts once.
    if (done_) return;
    // Set before anything else happens, so that a call arriving while the level is being started
    // finds the guard closed.
    done_ = true;
    node().SetActive(false);
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    controller->StartNewGame();
    SetShown(controller->PanelVictory, false);
}

void TipsController::SetText(const std::string& text) {
    if (TextTips != nullptr) TextTips->text = text;
}

// Only spawns the effects; the blocks themselves are neither hidden nor changed here. Null entries
// are skipped, and without a registered effect the whole call does nothing.
void TipsController::BreakBlocks(const std::vector<Node*>& blocks) {
    const NodeTemplate* effect = BlockColorDefine::Instance().GetBreakEffectByColor(BlockColor::BC_2, 0);
    if (effect == nullptr) return;
    for (const Node* block : blocks) {
        if (block != nullptr) SpawnTipEffect(*effect, block->Position(), effectLift);
    }
}

void TipsController::EffectAtHand(const NodeTemplate& effect) {
    EffectAt(effect, TransHand);
}

// Accepts a null node, so the actions can pass objects such as BrickTips12 without checking them
// first.
void TipsController::EffectAt(const NodeTemplate& effect, const Node* at) {
    if (at != nullptr) SpawnTipEffect(effect, at->Position(), effectLift);
}

void TipsController::SetInfoTips1() {
    SetText(Tips1);
}
void TipsController::SetInfoTips2() {
    SetText(Tips2);
}
void TipsController::SetInfoTips3() {
    SetText(Tips3);
}
void TipsController::SetInfoTips4() {
    SetText(Tips4);
}
// Tips 5, 7 and 8 need no text or objects, yet the operation exists so that their event finds a
// bound name. The text stays the _tipNull set by the reset.
void TipsController::SetInfoTips5() {}
void TipsController::SetInfoTips6() {
    SetText(Tips6);
    ShowAll(DogTips6);
}
void TipsController::SetInfoTips7() {}
void TipsController::SetInfoTips8() {}
void TipsController::SetInfoTips9() {
    ShowAll(BubbleBigTips9);
}
void TipsController::SetInfoTips10() {
    SetText(_tipNull);
    if (CakeCreamTips10 == nullptr) return;
    const auto& cakes = BlockColorDefine::Instance().LstCakeCream;
    // With no cake sprites registered, the renderer keeps the sprite it already has.
    if (!cakes.empty()) CakeCreamTips10->sprite = cakes[0];
    SetShown(&CakeCreamTips10->node(), true);
}
void TipsController::SetInfoTips11() {
    SetText(_tipNull);
    ShowAll(ObjectTips11);
}
void TipsController::SetInfoTips12() {
    SetShown(BrickTips12, true);
}
void TipsController::SetInfoTips13() {
    SetShown(Chocolate1Tips13, true);
}
void TipsController::SetInfoTips14() {
    SetShown(ChainIronTips14, true);
}
void TipsController::SetInfoTips15() {
    ShowAll(ObjectTips15);
}
// Tip 16 shares the sentence of tip 1.
void TipsController::SetInfoTips16() {
    SetText(Tips1);
}
void TipsController::SetInfoTips17() {
    SetText(Tips17);
}
void TipsController::SetInfoTips18() {
    if (BubbleBigLv2Tips18 == nullptr) return;
    const auto& bubbles = BlockColorDefine::Instance().LstBubbleBig;
    // Index 1 is the picture before the hit and Tip18Action swaps in index 0. It is set again at
    // each showing because the reset only hides the bubble and leaves the swapped sprite on it.
    if (bubbles.size() > 1) BubbleBigLv2Tips18->sprite = bubbles[1];
    SetShown(&BubbleBigLv2Tips18->node(), true);
}

void TipsController::Tip2Action() {
    EffectAtHand(TipEffectOr(BlockColorDefine::Instance().FxBoosterTnt, OwnTipEffects().boosterTnt));
}
void TipsController::Tip3Action() {
    EffectAtHand(TipEffectOr(BlockColorDefine::Instance().FxBoosterBomb, OwnTipEffects().boosterBomb));
}
void TipsController::Tip4Action() {
    EffectAtHand(TipEffectOr(BlockColorDefine::Instance().FxBoosterHammer, OwnTipEffects().boosterHammer));
}
void TipsController::Tip5Action() {
    BreakBlocks(LstTransBlock);
}
// Each bubble is hidden and replaced by two spawned things at its place, a burst and a flight. The
// node's position is still read after hiding, so the node must stay alive. The line breaks once,
// after the loop.
void TipsController::Tip6Action() {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const TipOwnEffects& own = OwnTipEffects();
    for (Node* dog : DogTips6) {
        if (dog == nullptr) continue;
        SetShown(dog, false);
        EffectAt(TipEffectOr(registry.FxBreakBubble, own.breakBubble), dog);
        SpawnTipFlight(registry.FxBubble, own.bubbleFlight, dog->Position(), 0, nullptr, effectLift);
    }
    BreakBlocks(LstTransBlock);
}
void TipsController::Tip7Action() {
    BreakBlocks(LstTransBlockTip7);
}
void TipsController::Tip8Action() {
    BreakBlocks(LstTransBlockTip8);
}
void TipsController::Tip9Action() {
    BreakBlocks(LstTransBlock);
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    const TipOwnEffects& own = OwnTipEffects();
    for (Node* bubble : BubbleBigTips9) {
        if (bubble == nullptr) continue;
        SetShown(bubble, false);
        EffectAt(TipEffectOr(registry.FxBreakBubbleBig, own.breakBubbleBig), bubble);
        SpawnTipFlight(registry.FxBubbleBig, own.bubbleBigFlight, bubble->Position(), 0, nullptr, effectLift);
    }
}
void TipsController::Tip10Action() {
    // The line breaks before the null check, so a missing cake costs only its own effect.
    BreakBlocks(LstTransBlock);
    if (CakeCreamTips10 == nullptr) return;
    EffectAt(TipEffectOr(BlockColorDefine::Instance().FxBreakCakeCream1, OwnTipEffects().breakCake),
             &CakeCreamTips10->node());
    SetShown(&CakeCreamTips10->node(), false);
}
// Entry 0 of ObjectTips11 is the rocket and entry 1 its target. Without a rocket only the line
// breaks; without a target the flight is spawned with a null one, as the flights of the other tips
// are.
void TipsController::Tip11Action() {
    BreakBlocks(LstTransBlockTip11);
    Node* rocket = At(ObjectTips11, 0);
    if (rocket == nullptr) return;
    SetShown(rocket, false);
    SpawnTipFlight(BlockColorDefine::Instance().FxRocket, OwnTipEffects().rocketFlight, rocket->Position(), 0,
                   At(ObjectTips11, 1), effectLift);
}
void TipsController::Tip12Action() {
    BreakBlocks(LstTransBlock);
    EffectAt(TipEffectOr(BlockColorDefine::Instance().FxBreakBrick, OwnTipEffects().breakBrick), BrickTips12);
    SetShown(BrickTips12, false);
}
// Tip 13 has no line list of its own and breaks that of tip 11, so a change to LstTransBlockTip11
// affects both pictures.
void TipsController::Tip13Action() {
    BreakBlocks(LstTransBlockTip11);
    EffectAt(TipEffectOr(BlockColorDefine::Instance().FxBreakChocolate, OwnTipEffects().breakChocolate),
             Chocolate1Tips13);
    SetShown(Chocolate1Tips13, false);
}
void TipsController::Tip14Action() {
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    // The only action that combines a booster effect at the hand with a broken line and an
    // obstacle.
    EffectAtHand(TipEffectOr(registry.FxBoosterBomb, OwnTipEffects().boosterBomb));
    BreakBlocks(LstTransBlock);
    EffectAt(TipEffectOr(registry.FxBreakChainIron, OwnTipEffects().breakChain), ChainIronTips14);
    SetShown(ChainIronTips14, false);
}
void TipsController::Tip15Action() {
    BreakBlocks(LstTransBlock);
}
// Second event of tip 15, separate from Tip15Action so that the animation can time the melon's
// flight independently of the line break. Nothing here checks that the line broke first.
void TipsController::Tip15Action2() {
    Node* melon = At(ObjectTips15, 0);
    if (melon == nullptr) return;
    SetShown(melon, false);
    SpawnTipFlight(BlockColorDefine::Instance().FxFruitWaterMelon, OwnTipEffects().melonFlight,
                   melon->Position(), 0, nullptr, effectLift);
}
void TipsController::Tip17Action() {
    BreakBlocks(LstTransBlockTip17);
}
// The bubble is not hidden like that of tip 9: it loses one level, shown by going from sprite 1 to
// sprite 0, and stays on the board until the next reset.
void TipsController::Tip18Action() {
    BreakBlocks(LstTransBlock);
    if (BubbleBigLv2Tips18 == nullptr) return;
    const auto& bubbles = BlockColorDefine::Instance().LstBubbleBig;
    if (!bubbles.empty()) BubbleBigLv2Tips18->sprite = bubbles[0];
}

}  // namespace tess
