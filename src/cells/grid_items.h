#pragma once

#include <vector>

#include "cells/cell_effect.h"
#include "engine/math.h"
#include "play/quest_kinds.h"

namespace tess {

class GameplayControl;
class Grid;
class Node;
struct NodeTemplate;

// Small steps that the line destruction and the clearing routines of the cells share: losing a
// hit point, counting an item off the board, and spawning the effects that the colour registry
// may or may not provide. Each accepts missing pieces (no controller, no effect template) and
// then does nothing, so a scene that lacks an effect never stops a clear halfway. The quest
// steps are play/quest_steps.h.

// An item with hit points loses one; the cell stops being occupied when none are left, although
// the item stays drawn and filled until its routine breaks it.
void LoseOneLevel(Grid& grid, int& level);

// Spawns a pooled effect at `position`; nullptr when the registry has no such effect.
Node* SpawnEffect(const NodeTemplate& effect, Vec3 position);

// Spawns an effect that a cell starts (a quest flight, a rocket) and starts it with `start`.
Node* SpawnQuestEffect(const NodeTemplate& effect, Vec3 position, CellEffect::Start start = {});

// When the quest of `kind` is open, spawns its flight at `position` and starts it: the flight
// counts the item. Returns whether it did.
bool FlyToQuestIfOpen(GameplayControl& controller, QuestKind kind, Vec3 position,
                      CellEffect::Start start = {});

// What a hit on a layer does once its wait is over (grid_clear_layers.cpp). The spreading ice
// breaks, empties the controller's list and melts on into its neighbours; the chocolate breaks
// with the level already taken down, shows what is left or goes, leaving its list. A removal that
// empties the cell at once calls them directly, since after its reset there is nothing to break.
void BreakIceSpread(Grid& grid);
void BreakChocolate(Grid& grid);

// Adds `amount` to the counter of the item of kind `TypeId` (its row of kCellKinds); kinds that
// nothing counts are left alone.
void CountItem(GameplayControl& controller, int TypeId, int amount);

// The ids of the level's quest list (LstIdQuest) that stand for a layer rather than a kind.
inline constexpr int kRewardIce = -1;
inline constexpr int kRewardBubbleBig = -2;
inline constexpr int kRewardChain = -3;

// Gives every entry a random key and sorts by the keys: the list comes back shuffled. A cotton
// box's reward is the first entry afterwards.
void ShuffleQuestIds(std::vector<int>& ids);

// A hit spawner shrinks while it grows back, and pops back to its full size when it is there.
void Shrink(Node* object);
void GrowBack(Node* object);

}  // namespace tess
