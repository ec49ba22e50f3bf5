#pragma once

#include "engine/scene.h"
#include "play/map_infor.h"

namespace tess {

// A bubble with a cat that floats beside the board: its sprite, the box that a cleared row is
// tested against (tag "BubblePrefaps") and the creature's idle animations. The play scene's
// template when the scene gives none.
NodeTemplate MakeOutsideBubblePrefab();

// How far from the board's centre, in world units, the bubbles beside the board of `map` may
// reach, with a little room to spare before the screen's edge; 0 for a level that has none.
float OutsideBubbleReach(const MapInfor& map);

}  // namespace tess
