#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene.h"
#include "ui/draw_order.h"

namespace tess {

class Block;
class Node;

// Name of the animator state of a piece cell: the blink of a clear-block piece.
inline constexpr const char* kBlockCellBlinkState = "Blink";

// The template of one piece cell: a one-unit sprite with an animator whose default state is the
// clear-block blink (the piece enables the animator only for a clear-block piece).
NodeTemplate MakeBlockCellPrefab(int sortingOrder = PlayLayer::TrayPiece);

// Builds a piece under `parent`: the node `name` with its cell container "ChildParent", the
// Block component and a collider over the 5 x 5 cells so that a press on the piece is reported.
// Call while the scene is being built, or on an active parent (the piece wakes at once).
Block& CreatePieceNode(Node& parent, const std::string& name, Vec3 localPosition,
                       int sortingOrder = PlayLayer::TrayPiece);

}  // namespace tess
