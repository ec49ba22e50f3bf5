#pragma once

namespace tess {

class BlockColorDefine;

// Gives the colour registry the effects of the obstacles: a break burst for every break effect
// (FxBreakBoxIron, FxBreakBubble, ... FxBlockGreyToNormal), the support bombs' blasts, the star
// burst of a quest icon, the quest flights (FxBoxIron, FxBubble, ... FxBoxBlue) and the two
// rockets. The play scene fills its registry with them after the shipped sprites and the block
// colours; a registry without them spawns no effect, and no quest is counted by a flight.
void FillEffectTemplates(BlockColorDefine& registry);

}  // namespace tess
