#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene.h"
#include "ui/draw_order.h"

namespace tess {

class BlockColorDefine;

// Fills a registry with the shipped art (sprite names of content/sprites/index.json) and simple
// effect templates: the block colours, the obstacle sprite lists and the block break bursts.
// The obstacles' breaks, blasts and quest flights are effects/effect_templates.h, which the play
// scene adds; without them those templates stay empty, and an empty template spawns nothing.
void FillDefaultBlockColorDefine(BlockColorDefine& registry);

// A short-lived sprite effect: shown where it is spawned and returned to the pool after
// `lifetimeSeconds` (never when 0 or less, for effects that a caller returns itself).
NodeTemplate MakeSpriteEffect(std::string name, std::string sprite, Color tint, float lifetimeSeconds,
                              int sortingOrder = PlayLayer::Effect);

}  // namespace tess
