#pragma once

#include "engine/scene.h"

namespace tess {

// The template of one board cell: the Grid component and one child display object per item and
// layer, each a sprite of content/sprites/index.json (with an animator or a skeletal animation
// where the item animates). Everything but the two background layers starts hidden.
NodeTemplate MakeGridPrefab();

}  // namespace tess
