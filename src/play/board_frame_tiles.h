#pragma once

#include <string>
#include <vector>

#include "engine/scene.h"

namespace tess {

// The frame band's thickness in cells (11 px of a 100 px cell): how far the frame reaches past
// the board's outer cells.
inline constexpr float kBoardFrameBand = 0.11f;

// The 14 frame tiles of one array (tilePanels_fill or tilePanels_empty), in Config index order.
// A tile is laid on a cell and frames the sides the board's rules give it: on a board cell
// ("frame_fill_", `inward` false) the band runs just outside the cell and turns round outer
// corners; on a hole ("frame_empty_", `inward` true) it runs just inside the hole along the
// board cells beside it, with square joins where two bands meet. The edge tiles are the same in
// both arrays: a band just outside the one open side of a board cell.
//
// Each tile is made of pieces (bands, corners, joins) that meet exactly on cell boundaries and
// fill their sprites up to the edges where they meet, so the frame shows no seam at any size.
// A tile's node is named after the tile ("frame_fill_one_corner_up", "frame_zero_corner").
std::vector<NodeTemplate> MakeFrameTiles(const std::string& prefix, bool inward);

}  // namespace tess
