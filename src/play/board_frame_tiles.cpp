#include "play/board_frame_tiles.h"

#include <array>
#include <cstdint>

#include "engine/node.h"
#include "engine/sprite.h"
#include "play/frame_config.h"
#include "ui/draw_order.h"

namespace tess {
namespace {

// The frame band's thickness in cells (11 px of a 100 px cell).
constexpr float kBand = 0.11f;

enum Side : std::uint8_t { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
enum Corner : std::uint8_t { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8 };

struct TileArt {
    const char* name;
    std::uint8_t sides;
    std::uint8_t roundCorners;  // on a board cell
    bool edge;                  // framed from outside the cell in both arrays
};

// What each tile of Config frames. The names follow a view of the board turned by a quarter.
constexpr std::array<TileArt, Config::TileCount> kTiles = {{
    {"one_corner_up", kLeft | kTop, kTopLeft, false},
    {"one_corner_right", kLeft | kBottom, kBottomLeft, false},
    {"one_corner_bottom", kRight | kBottom, kBottomRight, false},
    {"one_corner_left", kTop | kRight, kTopRight, false},
    {"two_corner_up", kLeft | kTop | kBottom, kTopLeft | kBottomLeft, false},
    {"two_corner_right", kLeft | kBottom | kRight, kBottomLeft | kBottomRight, false},
    {"two_corner_bottom", kTop | kRight | kBottom, kTopRight | kBottomRight, false},
    {"two_corner_left", kLeft | kTop | kRight, kTopLeft | kTopRight, false},
    {"four_corner", kLeft | kTop | kRight | kBottom, kTopLeft | kTopRight | kBottomLeft | kBottomRight,
     false},
    {"zero_corner", 0, 0, false},
    {"edge_left", kTop, 0, true},
    {"edge_right", kBottom, 0, true},
    {"edge_up", kLeft, 0, true},
    {"edge_down", kRight, 0, true},
}};

// A corner and the two sides that meet at it, with the direction from the cell's centre.
struct CornerArt {
    Corner corner;
    Side vertical, horizontal;  // the left or right side, the top or bottom side
    float x, y;
    const char* outer;  // round corner beyond a board cell's corner
    const char* join;   // join inside a hole's corner
};
constexpr std::array<CornerArt, 4> kCorners = {{
    {kTopLeft, kLeft, kTop, -1, 1, "frame_corner_top_left", "frame_join_top_left"},
    {kTopRight, kRight, kTop, 1, 1, "frame_corner_top_right", "frame_join_top_right"},
    {kBottomLeft, kLeft, kBottom, -1, -1, "frame_corner_bottom_left", "frame_join_bottom_left"},
    {kBottomRight, kRight, kBottom, 1, -1, "frame_corner_bottom_right", "frame_join_bottom_right"},
}};

void AddPiece(Node& tile, const char* sprite, float x, float y, Vec2 size,
              int order = PlayLayer::BoardFrame) {
    Node& piece = tile.CreateChild(sprite);
    piece.localPosition = {x, y, 0};
    piece.AddComponent<SpriteRenderer>(sprite, order, size);
}

// The band along `side`, its bright strip towards the board: outside a board cell, or inside a
// hole, where it stops short of the joins at the ends where another band meets it.
void AddBand(Node& tile, Side side, std::uint8_t sides, bool inward) {
    const bool across = side == kLeft || side == kRight;
    const float sign = side == kLeft || side == kBottom ? -1.0f : 1.0f;
    const float offset = inward ? 0.5f - kBand / 2 : 0.5f + kBand / 2;
    // Inside a hole the bright strip faces out of the hole, which is the other side's sprite.
    Side art = side;
    if (inward) art = side == kLeft ? kRight : side == kRight ? kLeft : side == kTop ? kBottom : kTop;
    const char* sprite = art == kLeft    ? "frame_band_left"
                         : art == kRight ? "frame_band_right"
                         : art == kTop   ? "frame_band_top"
                                         : "frame_band_bottom";
    float low = -0.5f;
    float high = 0.5f;
    if (inward) {
        if (sides & (across ? kBottom : kLeft)) low += kBand;
        if (sides & (across ? kTop : kRight)) high -= kBand;
    }
    const float middle = (low + high) / 2;
    const float length = high - low;
    if (across) {
        AddPiece(tile, sprite, sign * offset, middle, {kBand, length});
    } else {
        AddPiece(tile, sprite, middle, sign * offset, {length, kBand});
    }
}

void BuildTile(Node& tile, const TileArt& art, bool inward) {
    const bool inside = inward && !art.edge;
    for (Side side : {kLeft, kTop, kRight, kBottom}) {
        if (art.sides & side) AddBand(tile, side, art.sides, inside);
    }
    for (const CornerArt& corner : kCorners) {
        if (inside && (art.sides & corner.vertical) && (art.sides & corner.horizontal)) {
            const float reach = 0.5f - kBand / 2;
            // A board cell's band beside the hole may run on over the join: the join stays on top.
            AddPiece(tile, corner.join, corner.x * reach, corner.y * reach, {kBand, kBand},
                     PlayLayer::BoardFrameJoin);
        } else if (!inside && (art.roundCorners & corner.corner)) {
            const float reach = 0.5f + kBand / 2;
            AddPiece(tile, corner.outer, corner.x * reach, corner.y * reach, {kBand, kBand});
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
