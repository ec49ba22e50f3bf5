/*
 * Reads the sprite index, then the sound recipes, returning the first error met, and moves both
 * results into one struct.
 */
#include "platform/front_end_content.h"

namespace tess {

LoadResult<FrontEndContent> ReadFrontEndContent(const Resources& resources) {
    auto index = ReadSpriteIndex(resources);
    if (!index.Ok()) return index.Error();
    auto recipes = LoadSoundRecipes(resources);
    if (!recipes.Ok()) return recipes.Error();
    return FrontEndContent{std::move(index).Take(), std::move(recipes).Take()};
}

}  // namespace tess
