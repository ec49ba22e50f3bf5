#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace tess {

class Animator;
class Node;
class Random;
class SpriteRenderer;
class TextLabel;

// The tips panel that covers the play scene before every Challenge level: it plays one short
// animated tip (a picture story of a booster or an obstacle being destroyed, with a line of
// text) and starts the level when the tip ends. Some levels always show the tip of their
// novelty (TipIndexForLevel); the others show a random one.
//
// The tip animations are states of AnimatorTip whose events call the operations below by name
// (SetInfoTips1 ... SetInfoTips18, the TipNAction operations, TipsOnComplete).
//
// Guarantees: each showing resets every tip object and the text before its tip starts; the
// level starts exactly once per showing: at the tip's end event, at a tap on the panel, or
// after kTimeoutSeconds when a tip never sends its end (a missing or broken animation must not
// keep the player waiting).
class TipsController : public Component {
public:
    // Longer than any shipped tip, which all end by their own event.
    static constexpr float kTimeoutSeconds = 8.0f;

    std::vector<std::string> ClipTips;
    std::string Tips1, Tips2, Tips3, Tips4, Tips6, Tips17;
    std::string _tipNull;
    Animator* AnimatorTip = nullptr;
    TextLabel* TextTips = nullptr;
    Node* TransHand = nullptr;
    std::vector<Node*> LstTransBlock;
    std::vector<Node*> DogTips6;
    std::vector<Node*> LstTransBlockTip7, LstTransBlockTip8;
    std::vector<Node*> BubbleBigTips9;
    SpriteRenderer* CakeCreamTips10 = nullptr;
    std::vector<Node*> LstTransBlockTip11;
    std::vector<Node*> ObjectTips11;
    Node* BrickTips12 = nullptr;
    Node* Chocolate1Tips13 = nullptr;
    Node* ChainIronTips14 = nullptr;
    std::vector<Node*> ObjectTips15;
    std::vector<Node*> LstTransBlockTip17;
    SpriteRenderer* BubbleBigLv2Tips18 = nullptr;
    std::vector<Node*> BlockMove;
    // How many drawing orders the effects the tips spawn are raised by, so that they show over
    // the panel (set by the scene).
    int effectLift = 0;

    TipsController();

    // Each showing: the reset, both sound sources stop, the tip of the level plays.
    void OnEnable() override;

    // The tip index of a level: the fixed tip of the levels that introduce something, else a
    // uniform random index of `clipCount`. A fixed index past `clipCount` is drawn at random too.
    static int TipIndexForLevel(int level, int clipCount, Random& random);
    // The tip index chosen at the last showing (-1 before the first).
    int ChosenTip() const { return chosen_; }

    // A tap on the panel: the level starts at once.
    void ButtonSkip();
    // Hides the panel, starts the level and hides the win panel behind it; once per showing.
    void TipsOnComplete();

    // Operations of the tip animations.
    void SetInfoTips1();
    void SetInfoTips2();
    void SetInfoTips3();
    void SetInfoTips4();
    void SetInfoTips5();
    void SetInfoTips6();
    void SetInfoTips7();
    void SetInfoTips8();
    void SetInfoTips9();
    void SetInfoTips10();
    void SetInfoTips11();
    void SetInfoTips12();
    void SetInfoTips13();
    void SetInfoTips14();
    void SetInfoTips15();
    void SetInfoTips16();
    void SetInfoTips17();
    void SetInfoTips18();
    void Tip2Action();
    void Tip3Action();
    void Tip4Action();
    void Tip5Action();
    void Tip6Action();
    void Tip7Action();
    void Tip8Action();
    void Tip9Action();
    void Tip10Action();
    void Tip11Action();
    void Tip12Action();
    void Tip13Action();
    void Tip14Action();
    void Tip15Action();
    void Tip15Action2();
    void Tip17Action();
    void Tip18Action();

private:
    void ResetTipObjects();
    void SetText(const std::string& text);
    // The block break of the tips (colour BC_2's first) at every node of `blocks`.
    void BreakBlocks(const std::vector<Node*>& blocks);
    // Spawns `effect` at the hand, where the booster effects of the tips appear.
    void EffectAtHand(const NodeTemplate& effect);
    void EffectAt(const NodeTemplate& effect, const Node* at);
    Routine StartWhenTipHangs();
    bool done_ = true;
    int chosen_ = -1;
};

}  // namespace tess
