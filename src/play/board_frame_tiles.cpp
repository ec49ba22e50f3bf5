#include "play/board_frame_tiles.h"

#include <array>
#include <cstdint>

#include "engine/node.h"
#include "engine/sprite.h"
#include "play/frame_config.h"
#include "ui/draw_order.h"

namespace tess {
namespace {

enum FrameSide : std::uint8_t { kSideLeft = 1, kSideTop = 2, kSideRight = 4, kSideBottom = 8 };
enum Corner : std::uint8_t { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8 };

struct TileArt {
    const char* name;
    std::uint8_t sides;
    std::uint8_t roundCorners;  // on a board cell
    bool edge;                  // framed from outside the cell in both arrays
};

// What each tile of Config frames. The names follow a view of the board turned by a quarter.
constexpr std::array<TileArt, Config::TileCount> kTiles = {{
    {"one_corner_up", kSideLeft | kSideTop, kTopLeft, false},
    {"one_corner_right", kSideLeft | kSideBottom, kBottomLeft, false},
    {"one_corner_bottom", kSideRight | kSideBottom, kBottomRight, false},
    {"one_corner_left", kSideTop | kSideRight, kTopRight, false},
    {"two_corner_up", kSideLeft | kSideTop | kSideBottom, kTopLeft | kBottomLeft, false},
    {"two_corner_right", kSideLeft | kSideBottom | kSideRight, kBottomLeft | kBottomRight, false},
    {"two_corner_bottom", kSideTop | kSideRight | kSideBottom, kTopRight | kBottomRight, false},
    {"two_corner_left", kSideLeft | kSideTop | kSideRight, kTopLeft | kTopRight, false},
    {"four_corner", kSideLeft | kSideTop | kSideRight | kSideBottom,
     kTopLeft | kTopRight | kBottomLeft | kBottomRight, false},
    {"zero_corner", 0, 0, false},
    {"edge_left", kSideTop, 0, true},
    {"edge_right", kSideBottom, 0, true},
    {"edge_up", kSideLeft, 0, true},
    {"edge_down", kSideRight, 0, true},
}};

// A corner and the two sides that meet at it, with the direction from the cell's centre.
struct CornerArt {
    Corner corner;
    FrameSide vertical, horizontal;  // the left or right side, the top or bottom side
    float x, y;
    const char* outer;  // round corner beyond a board cell's corner
    const char* join;   // join inside a hole's corner
};
constexpr std::array<CornerArt, 4> kCorners = {{
    {kTopLeft, kSideLeft, kSideTop, -1, 1, "frame_corner_top_left", "frame_join_top_left"},
    {kTopRight, kSideRight, kSideTop, 1, 1, "frame_corner_top_right", "frame_join_top_right"},
    {kBottomLeft, kSideLeft, kSideBottom, -1, -1, "frame_corner_bottom_left", "frame_join_bottom_left"},
    {kBottomRight, kSideRight, kSideBottom, 1, -1, "frame_corner_bottom_right", "frame_join_bottom_right"},
}};

void AddPiece(Node& tile, const char* sprite, float x, float y, Vec2 size,
              int order = PlayLayer::BoardFrame) {
    Node& piece = tile.CreateChild(sprite);
    piece.localPosition = {x, y, 0};
    piece.AddComponent<SpriteRenderer>(sprite, order, size);
}

// The band along `side`, its bright strip towards the board: outside a board cell, or inside a
// hole, where it stops short of the joins at the ends where another band meets it.
void AddBand(Node& tile, FrameSide side, std::uint8_t sides, bool inward) {
    const bool across = side == kSideLeft || side == kSideRight;
    const float sign = side == kSideLeft || side == kSideBottom ? -1.0f : 1.0f;
    const float offset = inward ? 0.5f - kBoardFrameBand / 2 : 0.5f + kBoardFrameBand / 2;
    // Inside a hole the bright strip faces out of the hole, which is the other side's sprite.
    FrameSide art = side;
    if (inward)
        art = side == kSideLeft    ? kSideRight
              : side == kSideRight ? kSideLeft
              : side == kSideTop   ? kSideBottom
                                   : kSideTop;
    const char* sprite = art == kSideLeft    ? "frame_band_left"
                         : art == kSideRight ? "frame_band_right"
                         : art == kSideTop   ? "frame_band_top"
                                             : "frame_band_bottom";
    float low = -0.5f;
    float high = 0.5f;
    if (inward) {
        if (sides & (across ? kSideBottom : kSideLeft)) low += kBoardFrameBand;
        if (sides & (across ? kSideTop : kSideRight)) high -= kBoardFrameBand;
    }
    const float middle = (low + high) / 2;
    const float length = high - low;
    if (across) {
        AddPiece(tile, sprite, sign * offset, middle, {kBoardFrameBand, length});
    } else {
        AddPiece(tile, sprite, middle, sign * offset, {length, kBoardFrameBand});
    }
}

void BuildTile(Node& tile, const TileArt& art, bool inward) {
    const bool inside = inward && !art.edge;
    for (FrameSide side : {kSideLeft, kSideTop, kSideRight, kSideBottom}) {
        if (art.sides & side) AddBand(tile, side, art.sides, inside);
    }
    for (const CornerArt& corner : kCorners) {
        if (inside && (art.sides & corner.vertical) && (art.sides & corner.horizontal)) {
            const float reach = 0.5f - kBoardFrameBand / 2;
            // A board cell's band beside the hole may run on over the join: the join stays on top.
            AddPiece(tile, corner.join, corner.x * reach, corner.y * reach,
                     {kBoardFrameBand, kBoardFrameBand}, PlayLayer::BoardFrameJoin);
        } else if (!inside && (art.roundCorners & corner.corner)) {
            const float reach = 0.5f + kBoardFrameBand / 2;
            AddPiece(tile, corner.outer, corner.x * reach, corner.y * reach,
                     {kBoardFrameBand, kBoardFrameBand});
        }
    }
}

}  // namespace

std::vector<NodeTemplate> MakeFrameTiles(const std::string& prefix, bool inward) {
    std::vector<NodeTemplate> tiles;
    for (const TileArt& art : kTiles) {
        const std::string name =
            std::string(art.name) == "zero_corner" ? "frame_zero_corner" : prefix + art.name;
        tiles.push_back({name, [&art, inward](Node& tile) { BuildTile(tile, art, inward); }});
    }
    return tiles;
}

}  // namespace tess
