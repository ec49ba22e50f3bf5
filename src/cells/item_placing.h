#pragma once

// Laying an item on a cell the way a level's tile lays it: the level set-up, the random box's
// contents and the cotton box's rewards all go through here, so an item made in play looks,
// fills, animates and counts exactly like one the level started with.
#include <string>
#include <vector>

namespace tess {

class GameplayControl;
class Grid;
class Node;
class SkeletonAnimation;

// The entry `level` - 1 of a list of looks by level, or nothing when the level lies outside it.
const std::string* ByLevel(const std::vector<std::string>& list, int level);

// The skeleton of a creature's object, or nullptr.
SkeletonAnimation* SkeletonOf(Node* object);

// Puts an item of kind `TypeId` on `grid` by its row of kCellKinds: its object shown with the
// kind's look (the sprite of its level for iron boxes, bricks and cakes), filled as the kind
// is, `level` hit points (0: the kind's own start level), counted on its counter and appended to
// its list. A placed block takes a random colour of the level; a bubble creature, a spawner or a
// ghost also starts its creature as the set-up does. Layers are left as they are.
void PlaceItem(GameplayControl& controller, Grid& grid, int TypeId, int level = 0);

// The creature of a bubble of `grid.LevelBubble`: a random cat (SkinDog), its skin by level and
// a random idle loop started after a random delay.
void StartBubbleCreature(GameplayControl& controller, Grid& grid);

}  // namespace tess
