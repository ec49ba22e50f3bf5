/*
 * Draws one frame by having DrawList collect the items in view, then copying a texture for each in
 * list order, clipped to the letterbox. Sprite textures come from the atlas and text textures from
 * the cache, and both kinds end in the same Copy helper. Colour and alpha settings stay on a
 * texture after use, so they are set again before each copy.
 */
#include "platform/sdl_scene_drawer.h"

#include <SDL.h>

#include "engine/sprite.h"
#include "platform/color_bytes.h"
#include "platform/sdl_sprite_atlas.h"
#include "platform/sdl_text_cache.h"

namespace tess {

namespace {

SDL_RendererFlip Flips(bool horizontal, bool vertical) {
    // The flags are joined as an int because both flips together have no enumerator of their own.
    int flips = SDL_FLIP_NONE;
    if (horizontal) flips |= SDL_FLIP_HORIZONTAL;
    if (vertical) flips |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flips);
}

// Copies a texture to `target`, turned by `degrees` (the engine's: counter-clockwise, y up)
// about `pivot` (the target's centre when null).
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const PixelBox& target, float degrees,
          const SDL_FPoint* pivot, SDL_RendererFlip flips) {
    // With no turn the pivot has no effect, so this path can ignore it.
    if (degrees == 0 && flips == SDL_FLIP_NONE) {
        // The software renderer truncates fractional sizes, and a copy one pixel off its
        // texture's size takes its slow scaling path.
        const PixelRect snapped = SnapToPixels(target);
        const SDL_Rect rect{snapped.x, snapped.y, snapped.width, snapped.height};
        SDL_RenderCopy(renderer, texture, nullptr, &rect);
        return;
    }
    // SDL turns clockwise with y down.
    const SDL_FRect rect{target.x, target.y, target.width, target.height};
    // A turn of 30 degrees in the engine is passed as -30, which SDL shows as 30
    // counter-clockwise.
    SDL_RenderCopyExF(renderer, texture, nullptr, &rect, -degrees, pivot, flips);
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, SpriteAtlas& sprites, TextCache& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts) {}

void SceneDrawer::Draw(Engine& engine, const Letterbox& picture) {
    list_.Collect(engine, picture);
    drawn_ = 0;
    // Starts from the list's own count; DrawText adds the texts it finds out of view later.
    culled_ = list_.CulledCount();
    const SDL_Rect clip{picture.x, picture.y, picture.width, picture.height};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const DrawItem& item : list_.Items()) {
        if (item.kind == DrawItem::Kind::Text) {
            DrawText(picture, item);
        } else {
            DrawSprite(item);
        }
    }
    // The clip stays on the renderer until changed, so it is lifted for whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneDrawer::DrawSprite(const DrawItem& item) {
    const SpriteRenderer& sprite = *item.sprite;
    const SpriteTexture found = sprites_.Texture(sprite.sprite, item.width, item.height);
    SDL_Texture* texture = found.texture;
    // Even the placeholder can be missing, when its texture could not be made. Such an item counts
    // as neither drawn nor culled.
    if (texture == nullptr) return;
    const Uint8 alpha = ColorByte(sprite.color.a);
    SDL_SetTextureColorMod(texture, ColorByte(sprite.color.r), ColorByte(sprite.color.g),
                           ColorByte(sprite.color.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    // An opaque texture at full alpha hides what lies below, so its pixels can be copied without
    // blending. At alpha 254 the same texture is blended.
    SDL_SetTextureBlendMode(texture, found.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The item's position is its centre: at x 100 with width 40 the box starts at 80.
    const PixelBox target{item.position.x - item.width / 2, item.position.y - item.height / 2, item.width,
                          item.height};
    Copy(renderer_, texture, target, item.degrees, nullptr, Flips(item.flipX, item.flipY));
    ++drawn_;
}

void SceneDrawer::DrawText(const Letterbox& picture, const DrawItem& item) {
    const TextLabel& label = *item.label;
    const TextCache::Text* text = texts_.Get(label.text, item.TextPixelHeight(), label.color,
                                             label.outlineColor, label.outline, label.align);
    if (text == nullptr) return;
    // A text's size is taken from its texture, so this view test has to follow the cache lookup.
    const TextPlacement placement = PlaceText(item, text->width, text->height, picture);
    if (placement.outOfView) {
        ++culled_;
        return;
    }
    // The label's colours already went into the lookup, so alpha is the one colour setting made
    // here.
    SDL_SetTextureAlphaMod(text->texture, ColorByte(label.color.a));
    const SDL_FPoint pivot{placement.pivot.x, placement.pivot.y};
    Copy(renderer_, text->texture, placement.box, item.degrees, &pivot, Flips(item.flipX, item.flipY));
    ++drawn_;
}

}  // namespace tess
