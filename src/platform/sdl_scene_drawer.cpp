#include "platform/sdl_scene_drawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "platform/sdl_sprite_atlas.h"
#include "platform/sdl_text_cache.h"

namespace tess {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Where a world point lands in drawable pixels, and how many pixels one world unit spans.
struct Projection {
    const Engine& engine;
    const Letterbox& picture;

    float PixelsPerUnit() const {
        return static_cast<float>(engine.screen.height) /
               (2.0f * std::max(engine.camera.orthographicSize, 1e-4f));
    }
    SDL_FPoint ToDrawable(Vec3 world) const {
        const Vec2 screen = engine.camera.WorldToScreen(world, engine.screen);
        const Vec2 drawable = picture.ToDrawable(screen);
        return {drawable.x, drawable.y};
    }
};

// True when a rectangle of this half diagonal around `centre` cannot touch the picture.
bool OutOfView(SDL_FPoint centre, float halfWidth, float halfHeight, const Letterbox& picture) {
    const float reach = std::hypot(halfWidth, halfHeight);
    return centre.x + reach < static_cast<float>(picture.x) ||
           centre.y + reach < static_cast<float>(picture.y) ||
           centre.x - reach > static_cast<float>(picture.x + picture.width) ||
           centre.y - reach > static_cast<float>(picture.y + picture.height);
}

SDL_RendererFlip Flips(bool horizontal, bool vertical) {
    int flips = SDL_FLIP_NONE;
    if (horizontal) flips |= SDL_FLIP_HORIZONTAL;
    if (vertical) flips |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flips);
}

// Copies a texture to `target`, turned by `degrees` (the engine's: counter-clockwise, y up)
// about `pivot` (the target's centre when null).
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& target, float degrees,
          const SDL_FPoint* pivot, SDL_RendererFlip flips) {
    if (degrees == 0 && flips == SDL_FLIP_NONE) {
        // Edges on whole pixels: neighbouring cells meet without seams, and a sprite drawn at
        // its texture's size is copied as it is (the software renderer truncates fractional
        // sizes, and a copy one pixel off its size takes its slow scaling path).
        const int left = static_cast<int>(std::lround(target.x));
        const int top = static_cast<int>(std::lround(target.y));
        const SDL_Rect snapped{left, top,
                               std::max(1, static_cast<int>(std::lround(target.x + target.w)) - left),
                               std::max(1, static_cast<int>(std::lround(target.y + target.h)) - top)};
        SDL_RenderCopy(renderer, texture, nullptr, &snapped);
        return;
    }
    // SDL turns clockwise with y down.
    SDL_RenderCopyExF(renderer, texture, nullptr, &target, -degrees, pivot, flips);
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, SpriteAtlas& sprites, TextCache& texts)
    : renderer_(renderer), sprites_(sprites), texts_(texts) {}

void SceneDrawer::Collect(const Node& node) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
            items_.push_back({sprite, sprite->sortingOrder, false});
        } else if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
            items_.push_back({label, label->sortingOrder, true});
        }
    }
    for (const auto& child : node.Children()) Collect(*child);
}

void SceneDrawer::Collect(const Scene& scene) {
    for (const auto& root : scene.Roots()) Collect(*root);
}

void SceneDrawer::Draw(Engine& engine, const Letterbox& picture) {
    items_.clear();
    drawn_ = culled_ = 0;
    Collect(engine.ActiveScene());
    Collect(engine.PersistentScene());
    // Stable: equal orders keep tree order.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.sortingOrder < b.sortingOrder; });

    const SDL_Rect clip{picture.x, picture.y, picture.width, picture.height};
    SDL_RenderSetClipRect(renderer_, &clip);
    for (const Item& item : items_) {
        if (item.text) {
            DrawText(engine, picture, item);
        } else {
            DrawSprite(engine, picture, item);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneDrawer::DrawSprite(const Engine& engine, const Letterbox& picture, const Item& item) {
    const auto& sprite = static_cast<const SpriteRenderer&>(*item.component);
    // A renderer with no sprite set draws nothing, as an empty image slot does in the editor.
    if (sprite.sprite.empty() || sprite.color.a <= 0) return;
    const Node& node = sprite.node();
    const Projection projection{engine, picture};
    const Vec3 scale = node.LossyScale();
    const float ppu = projection.PixelsPerUnit();
    const float width = std::abs(sprite.size.x * scale.x) * ppu;
    const float height = std::abs(sprite.size.y * scale.y) * ppu;
    if (width < 0.25f || height < 0.25f) return;
    const SDL_FPoint centre = projection.ToDrawable(node.Position());
    if (OutOfView(centre, width / 2, height / 2, picture)) {
        ++culled_;
        return;
    }
    const SpriteTexture found = sprites_.Texture(sprite.sprite, width, height);
    SDL_Texture* texture = found.texture;
    if (texture == nullptr) return;
    const Uint8 alpha = Channel(sprite.color.a);
    SDL_SetTextureColorMod(texture, Channel(sprite.color.r), Channel(sprite.color.g),
                           Channel(sprite.color.b));
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureBlendMode(texture, found.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    Copy(renderer_, texture, target, node.Rotation(), nullptr,
         Flips((scale.x < 0) != sprite.flipX, scale.y < 0));
    ++drawn_;
}

void SceneDrawer::DrawText(const Engine& engine, const Letterbox& picture, const Item& item) {
    const auto& label = static_cast<const TextLabel&>(*item.component);
    if (label.text.empty() || label.color.a <= 0) return;
    const Node& node = label.node();
    const Projection projection{engine, picture};
    const Vec3 scale = node.LossyScale();
    const float ppu = projection.PixelsPerUnit();
    const float lineHeight = std::abs(label.height * scale.y) * ppu;
    if (lineHeight < 1) return;
    const int pixelHeight = static_cast<int>(std::lround(lineHeight));
    const TextCache::Text* text =
        texts_.Get(label.text, pixelHeight, label.color, label.outlineColor, label.outline, label.align);
    if (text == nullptr) return;
    // The texture was made for a whole number of pixels; stretch it to the exact height, and
    // further when the node is scaled unevenly.
    const float fit = lineHeight / static_cast<float>(std::clamp(pixelHeight, TextCache::kMinPixelHeight,
                                                                 TextCache::kMaxPixelHeight));
    const float aspect = std::abs(scale.y) > 1e-6f ? std::abs(scale.x / scale.y) : 1.0f;
    const float width = static_cast<float>(text->width) * fit * aspect;
    const float height = static_cast<float>(text->height) * fit;
    const SDL_FPoint anchor = projection.ToDrawable(node.Position());
    // Left-aligned text starts at the node, right-aligned text ends there; the box turns about
    // the node either way.
    float left = -width / 2;
    if (label.align == TextAlign::Left) left = 0;
    if (label.align == TextAlign::Right) left = -width;
    if (OutOfView({anchor.x + left + width / 2, anchor.y}, width, height, picture)) {
        ++culled_;
        return;
    }
    SDL_SetTextureAlphaMod(text->texture, Channel(label.color.a));
    const SDL_FRect target{anchor.x + left, anchor.y - height / 2, width, height};
    const SDL_FPoint pivot{-left, height / 2};
    Copy(renderer_, text->texture, target, node.Rotation(), &pivot, Flips(scale.x < 0, scale.y < 0));
    ++drawn_;
}

}  // namespace tess
