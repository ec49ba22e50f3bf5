#pragma once

// The overlay layers of a cell, one row each, in the order a level lays them on a tile: ice,
// chocolate, chain, big bubble, spreading ice. A cell holds any combination of them beside its
// item. The line check takes its order of precedence from kLineShieldOrder below.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cells/cell_kinds.h"

namespace tess {

// What a destroyed line through the cell does to the layer.
enum class LayerHit : unsigned char {
    Shields,      // nothing happens to the cell at all: it keeps its item and stays filled (chain)
    AtOnce,       // the layer loses a level at once, without the line's stagger (ice)
    Clear,        // its clearing routine after the stagger (chocolate, spreading ice)
    Independent,  // hit by every line through it whatever else the cell holds (big bubble)
};

enum class LayerKind : unsigned char { IceNormal, Chocolate, ChainIron, BubbleBig, IceSpread };

struct CellLayer {
    LayerKind kind = LayerKind::IceNormal;
    const char* name = "";
    int Grid::*level = nullptr;
    std::int32_t Tile::*tileLevel = nullptr;
    Node* Grid::*display = nullptr;
    // The registry's sprites by level - 1, or nullptr for a layer with one look.
    std::vector<std::string> BlockColorDefine::*looks = nullptr;
    // Starts the layer's clearing routine on the cell (its ClearItem operation), or nullptr.
    void (Grid::*clearItem)(float time) = nullptr;
    LayerHit line = LayerHit::Shields;
    // A line hit on the layer counts as an obstacle (no board shift follows).
    bool obstacle = false;
    // Raised when the layer is laid, lowered at `drop`; nullptr: not counted.
    ItemCounter counter = nullptr;
    CounterDrop drop = CounterDrop::Never;
    // False where some of the game lays the layer without counting it, so the counter need not
    // match the board. Whatever lays a layer counts it: a level, a spawn, an ice bomb, a random
    // box's contents and a cotton box's reward.
    bool countsEveryLayer = true;
    // The controller's list of the cells that carry the layer, or nullptr; and whether it holds
    // every such cell (spreading ice empties its list whenever a patch melts).
    std::vector<Grid*> GameplayControl::*list = nullptr;
    bool listHoldsEvery = true;
    std::optional<QuestKind> quest = std::nullopt;
};

inline constexpr std::array<CellLayer, 5> kCellLayers = {{
    {.kind = LayerKind::IceNormal,
     .name = "IceNormal",
     .level = &Grid::LevelIceNormal,
     .tileLevel = &Tile::LevelIceNormal,
     .display = &Grid::IceNormalRender,
     .looks = &BlockColorDefine::LstIceNormal,
     .line = LayerHit::AtOnce,
     .obstacle = true,
     .counter = &GameplayControl::CountSpawnIceNormal,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::Ice},
    {.kind = LayerKind::Chocolate,
     .name = "Chocolate",
     .level = &Grid::LevelChocolate,
     .tileLevel = &Tile::LevelChocolate,
     .display = &Grid::TileSpawnChocolate,
     .looks = &BlockColorDefine::LstChocolate,
     .clearItem = &Grid::ClearItemTileSpawnChocolate,
     .line = LayerHit::Clear,
     .obstacle = true,
     .list = &GameplayControl::ListGridsChocolate},
    // Only full-cell removal frees a chained cell, and lowers the counter.
    {.kind = LayerKind::ChainIron,
     .name = "ChainIron",
     .level = &Grid::LevelChainIron,
     .tileLevel = &Tile::LevelChainIron,
     .display = &Grid::ChainIron,
     .line = LayerHit::Shields,
     .counter = &GameplayControl::CountSpawnChainIron,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::ChainIron},
    {.kind = LayerKind::BubbleBig,
     .name = "BubbleBig",
     .level = &Grid::LevelBubbleBig,
     .tileLevel = &Tile::LevelBubbleBig,
     .display = &Grid::BubbleBig,
     .looks = &BlockColorDefine::LstBubbleBig,
     .clearItem = &Grid::ClearItemBubbleBig,
     .line = LayerHit::Independent,
     .counter = &GameplayControl::CountSpawnBubbleBig,
     .drop = CounterDrop::WhenBroken,
     .quest = QuestKind::BubbleBig},
    // One hit melts it, and the melt runs on through every connected cell of spreading ice.
    {.kind = LayerKind::IceSpread,
     .name = "IceSpread",
     .level = &Grid::LevelIceSpread,
     .tileLevel = &Tile::LevelIceSpread,
     .display = &Grid::IceSpreadRender,
     .clearItem = &Grid::ClearItemIceSpread,
     .line = LayerHit::Clear,
     .obstacle = true,
     .list = &GameplayControl::ListGridsIceSpread,
     .listHoldsEvery = false},
}};

constexpr const CellLayer& Layer(LayerKind kind) {
    return kCellLayers[static_cast<std::size_t>(kind)];
}

// Which layer takes a line's hit in place of the item: the first of these the cell carries. The
// big bubble is hit on its own, beside whatever these do.
inline constexpr std::array<LayerKind, 4> kLineShieldOrder = {LayerKind::ChainIron, LayerKind::IceSpread,
                                                              LayerKind::IceNormal, LayerKind::Chocolate};

namespace cell_layer_checks {
constexpr bool RowsFollowTheEnumeration() {
    for (std::size_t k = 0; k < kCellLayers.size(); ++k) {
        if (static_cast<std::size_t>(kCellLayers[k].kind) != k) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumeration(), "kCellLayers must be in LayerKind order");
}  // namespace cell_layer_checks

}  // namespace tess
