#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/scene.h"
#include "pieces/block_color.h"

namespace tess {

// True when the scene gave this template slot an object to copy.
inline bool HasTemplate(const NodeTemplate& slot) {
    return !slot.name.empty() || static_cast<bool>(slot.build);
}

// The registry of what the board and the pieces draw: the block sprite of each colour, the
// sprites of every obstacle level, and the templates of every effect. One instance per play
// scene. Sprites are sprite names of content/sprites/index.json; an empty name draws nothing.
// Lookups never fail: a colour without an entry gives no sprite and no effect.
class BlockColorDefine : public Component {
public:
    struct BlockColorStruct {
        BlockColor col = BlockColor::BC_0;
        std::string blockSpriteClassic;
        // Break effects for a small, a double and a large combo.
        NodeTemplate breakEffect1, breakEffect2, breakEffect3;
    };

    static inline thread_local BlockColorDefine* instance = nullptr;
    // The registry of the scene. When the scene has none, one with the shipped defaults is made
    // (under a root node "BlockColorDefine"), so a cell or piece never runs without one.
    static BlockColorDefine& Instance();

    std::string sprGrid, colorBg;
    std::vector<std::string> LstIceNormal, LstBoxIron, LstCakeCream, LstChocolate, LstBubbleBig, LstBrick;
    std::string BoxRed, BoxYellow, BoxBlue;
    std::vector<std::string> LstBubble;  // skin names, by bubble level - 1

    // Quest collection effects.
    NodeTemplate FxIceNormal, FxBoxIron, FxBubble, FxBubbleBig, FxCakeCream, FxGhost, FxFruitWaterMelon,
        FxChainIron, FxBrick, FxBalloon, FxBoxRed, FxBoxYellow, FxBoxBlue, FxRocket, FxRocketToxic;
    // Cell markers, spawn, bomb and clear effects.
    NodeTemplate DestroyItemFall, DestroyItemFly, FxBoomSp1, FxBoomSp2, FxBoomIce, FxSpawnItem,
        FxSpawnBoxColor, FxClearBlock;
    // Break effects of the obstacles.
    NodeTemplate FxBreakBubble, FxBreakBoxIron, FxBreakBoxIronBorder, FxBreakTree, FxBreakIce, FxBreakGhost,
        FxBreakBoxRandom, FxBreakBoxCotton, FxBreakChocolate, FxBreakBlockTime, FxBreakBalloon,
        FxBreakBubbleBig, FxBreakCakeCream1, FxBreakCakeCream2, FxBreakCakeCream3, FxBreakCakeCream4,
        FxBreakRocket, FxBreakChainIron, FxBreakBrick, FxBreakEmptyBall, FxBreakBoxRed, FxBreakBoxYellow,
        FxBreakBoxBlue, FxBreakRocketToxic, FxBreakBombToxic, FxBlockGreyToNormal;
    // Boosters, quest icon burst, time and move counter effects.
    NodeTemplate FxBoosterBomb, FxBoosterHammer, FxHammer, FxBoosterTnt;
    NodeTemplate FxStarActionPhase, FxTimeMove, FxWarningTimeMoveEnd;

    std::vector<BlockColorStruct> listBlockColorStruct;

    void Awake() override;
    void OnDestroy() override;

    // The block sprite of the first entry with this colour; empty when there is none.
    std::string GetBlockSpriteByColor(BlockColor col) const;
    // Effect 3 from three lines up, effect 2 for two, effect 1 otherwise (also 0 and negative);
    // nullptr when no entry has this colour.
    const NodeTemplate* GetBreakEffectByColor(BlockColor col, int comboScore) const;
};

}  // namespace tess
