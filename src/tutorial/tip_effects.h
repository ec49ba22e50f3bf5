#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/scene.h"

namespace tess {

// The drawing order of the effects the tips spawn (the registry's and their own) before the lift.
inline constexpr int kTipEffectOrder = 20;

// The effects of the tip pictures. A tip spawns the colour registry's effects, as the board does;
// where the scene's registry has no template for one, or its flight effect is none of the game's
// flights (QuestFlight, FxRocket), the tip uses a simple one of its own below, so every tip reads the same
// whatever the registry holds. The tips panel covers the board, so every effect it spawns is
// drawn above the panel while it is out of the pool.

// The tips' own effects, built once.
struct TipOwnEffects {
    NodeTemplate boosterTnt;     // a 3 x 3 blast
    NodeTemplate boosterBomb;    // beams along a row and a column
    NodeTemplate boosterHammer;  // a hammer knock
    NodeTemplate breakBubble, breakBubbleBig, breakCake, breakBrick, breakChocolate, breakChain;
    NodeTemplate bubbleFlight, bubbleBigFlight, melonFlight;  // fly to the dog quest icon
    NodeTemplate rocketFlight;                                // flies to an object and bursts it
};
const TipOwnEffects& OwnTipEffects();

// The registry's template when it has one, else the tips' own.
const NodeTemplate& TipEffectOr(const NodeTemplate& registered, const NodeTemplate& own);

// Spawns `effect` at `position` (no rotation), every renderer under it drawn `lift` orders higher
// until it goes back to the pool. Nothing for an empty template.
Node* SpawnTipEffect(const NodeTemplate& effect, Vec3 position, int lift);

// Spawns a flight at `position` and starts its tip flight: the registry's effect when it is one
// of the game's flights (FxBubble.InitTutorial(skinDog), FxBubbleBig.InitTips(), the others'
// InitTutorial(), FxRocket.InitTipLoading(target)), else the tips' own.
void SpawnTipFlight(const NodeTemplate& registered, const NodeTemplate& own, Vec3 position, int skinDog,
                    Node* target, int lift);

// Raises the drawing order of every renderer under its node, and lowers it again when the node
// is disabled (returned to the pool), so a pooled effect that later shows on the board is drawn
// where the board draws it.
class DrawOrderLift : public Component {
public:
    void Lift(int by);
    void OnDisable() override;

private:
    int lifted_ = 0;
};

}  // namespace tess
