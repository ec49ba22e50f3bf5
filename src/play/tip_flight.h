#pragma once

namespace tess {

class Node;

// What the tips panel asks of a quest effect it spawns from the colour registry (FxBubble,
// FxBubbleBig, FxFruitWaterMelon, FxRocket): the flight of the tip pictures, which counts no
// quest, runs no win test and plays no arrival effect. The effect implements it beside its
// board flight; the tips panel uses its own simple flights for any effect that does not.
class TipFlight {
public:
    virtual ~TipFlight() = default;
    // Flies to the dog quest icon of the top bar (FxBubble.InitTutorial(skinDog),
    // FxBubbleBig.InitTips(), FxFruitWaterMelon.InitTutorial()); `skinDog` chooses the cat of a
    // bubble and is ignored by the others. With `target` (FxRocket.InitTipLoading(bubbleBig)),
    // flies to that object instead and bursts it on arrival. The effect returns itself to the pool.
    virtual void StartTipFlight(int skinDog, Node* target) = 0;
};

}  // namespace tess
