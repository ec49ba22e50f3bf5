#pragma once

#include <vector>

#include "engine/content_error.h"
#include "platform/sound_recipe.h"
#include "platform/sprite_index.h"

namespace tess {

class Resources;

// The content a front end reads for itself before the game starts: the sprite index and the
// sound recipes. Broken content (past a cap) is an error naming the file, and the front end does
// not start; a missing file only costs its sprites or sounds (logged by its reader).
struct FrontEndContent {
    std::vector<SpriteEntry> sprites;
    SoundRecipes sounds;
};
LoadResult<FrontEndContent> ReadFrontEndContent(const Resources& resources);

}  // namespace tess
