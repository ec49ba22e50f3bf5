#pragma once

#include "engine/math.h"

namespace tess {

class Grid;
class Node;
struct NodeTemplate;

// Small steps that the line destruction and the clearing routines of the cells share: losing a
// hit point, and spawning the effects that the colour registry may or may not provide. Each
// accepts missing pieces (no effect template) and then does nothing, so a scene that lacks an
// effect never stops a clear halfway. The quest steps are play/quest_steps.h.

// An item with hit points loses one; the cell stops being occupied when none are left, although
// the item stays drawn and filled until its routine breaks it.
void LoseOneLevel(Grid& grid, int& level);

// Spawns a pooled effect at `position`; nullptr when the registry has no such effect.
Node* SpawnEffect(const NodeTemplate& effect, Vec3 position);

// Spawns a quest collection effect and starts its flight (the effect's "Init"). The effect counts
// the item for its quest itself.
void SpawnQuestEffect(const NodeTemplate& effect, Vec3 position);

}  // namespace tess
