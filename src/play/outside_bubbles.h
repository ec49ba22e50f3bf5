#pragma once

#include "engine/scene.h"

namespace tess {

// A bubble with a cat that floats beside the board: its sprite, the box that a cleared row is
// tested against (tag "BubblePrefaps") and the creature's idle animations. The play scene's
// template when the scene gives none.
NodeTemplate MakeOutsideBubblePrefab();

}  // namespace tess
