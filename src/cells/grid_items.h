#pragma once

#include <cstdint>

#include "engine/math.h"

namespace tess {

class Node;
struct NodeTemplate;

// Small steps that the line destruction and the clearing routines of the cells share: the quest
// test, and spawning the effects that the colour registry may or may not provide. Each accepts
// missing pieces (no icon, no effect template) and then does nothing, so a scene that lacks an
// effect never stops a clear halfway.

// A quest is open while its icon in the top bar is shown (with its panel) and its counter is
// still below the level's target.
bool IsQuestOpen(const Node* icon, std::int32_t counter, std::int32_t target);

// Spawns a pooled effect at `position`; nullptr when the registry has no such effect.
Node* SpawnEffect(const NodeTemplate& effect, Vec3 position);

// Spawns a quest collection effect and starts its flight (the effect's "Init"). The effect counts
// the item for its quest itself.
void SpawnQuestEffect(const NodeTemplate& effect, Vec3 position);

// Restarts the "collected" reaction of a quest icon from its first frame, when it has one.
void PlayIconCollected(Node* icon);

}  // namespace tess
