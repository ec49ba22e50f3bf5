#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {

namespace {

// True when a rectangle of this half size around `centre` cannot touch the picture, however it
// is turned.
bool OutOfView(Vec2 centre, float halfWidth, float halfHeight, const Letterbox& picture) {
    const float reach = std::hypot(halfWidth, halfHeight);
    return centre.x + reach < static_cast<float>(picture.x) ||
           centre.y + reach < static_cast<float>(picture.y) ||
           centre.x - reach > static_cast<float>(picture.x + picture.width) ||
           centre.y - reach > static_cast<float>(picture.y + picture.height);
}

float PixelsPerUnit(const Engine& engine) {
    return static_cast<float>(engine.screen.height) /
           (2.0f * std::max(engine.camera.orthographicSize, 1e-4f));
}

Vec2 ToDrawable(const Engine& engine, const Letterbox& picture, Vec3 world) {
    return picture.ToDrawable(engine.camera.WorldToScreen(world, engine.screen));
}

}  // namespace

int text_raster::OutlinePixels(int pixelHeight) {
    return std::max(1, (pixelHeight + 6) / 12);
}

int DrawItem::TextPixelHeight() const {
    return static_cast<int>(std::lround(height));
}

void DrawList::Gather(const Node& node) {
    if (!node.ActiveInHierarchy() || node.IsDestroyed()) return;
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
            entries_.push_back({sprite, sprite->sortingOrder, false});
        } else if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
            entries_.push_back({label, label->sortingOrder, true});
        }
    }
    for (const auto& child : node.Children()) Gather(*child);
}

void DrawList::Gather(const Scene& scene) {
    for (const auto& root : scene.Roots()) Gather(*root);
}

void DrawList::Collect(Engine& engine, const Letterbox& picture) {
    engine.PrepareDraw();
    entries_.clear();
    items_.clear();
    culled_ = 0;
    Gather(engine.ActiveScene());
    Gather(engine.PersistentScene());
    // Stable: equal orders keep tree order.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.sortingOrder < b.sortingOrder; });

    const float ppu = PixelsPerUnit(engine);
    for (const Entry& entry : entries_) {
        DrawItem item;
        if (entry.text) {
            const auto& label = *static_cast<const TextLabel*>(entry.component);
            if (label.text.empty() || label.color.a <= 0) continue;
            const Node& node = label.node();
            const Vec3 scale = node.LossyScale();
            item.kind = DrawItem::Kind::Text;
            item.label = &label;
            item.height = std::abs(label.height * scale.y) * ppu;
            if (item.height < 1) continue;
            item.aspect = std::abs(scale.y) > 1e-6f ? std::abs(scale.x / scale.y) : 1.0f;
            item.position = ToDrawable(engine, picture, node.Position());
            item.degrees = node.Rotation();
            item.flipX = scale.x < 0;
            item.flipY = scale.y < 0;
        } else {
            const auto& sprite = *static_cast<const SpriteRenderer*>(entry.component);
            // A renderer with no sprite set draws nothing, as an empty image slot does in the editor.
            if (sprite.sprite.empty() || sprite.color.a <= 0) continue;
            const Node& node = sprite.node();
            const Vec3 scale = node.LossyScale();
            item.sprite = &sprite;
            item.width = std::abs(sprite.size.x * scale.x) * ppu;
            item.height = std::abs(sprite.size.y * scale.y) * ppu;
            if (item.width < 0.25f || item.height < 0.25f) continue;
            item.position = ToDrawable(engine, picture, node.Position());
            if (OutOfView(item.position, item.width / 2, item.height / 2, picture)) {
                ++culled_;
                continue;
            }
            item.degrees = node.Rotation();
            item.flipX = (scale.x < 0) != sprite.flipX;
            item.flipY = scale.y < 0;
        }
        items_.push_back(item);
    }
}

TextPlacement PlaceText(const DrawItem& text, int textureWidth, int textureHeight, const Letterbox& picture) {
    // The texture was made for a whole number of pixels; stretch it to the exact height, and
    // further when the node is scaled unevenly.
    const float fit =
        text.height / static_cast<float>(std::clamp(text.TextPixelHeight(), text_raster::kMinPixelHeight,
                                                    text_raster::kMaxPixelHeight));
    const float width = static_cast<float>(textureWidth) * fit * text.aspect;
    const float height = static_cast<float>(textureHeight) * fit;
    float left = -width / 2;
    if (text.label != nullptr && text.label->align == TextAlign::Left) left = 0;
    if (text.label != nullptr && text.label->align == TextAlign::Right) left = -width;
    TextPlacement placement;
    placement.box = {text.position.x + left, text.position.y - height / 2, width, height};
    placement.pivot = {-left, height / 2};
    placement.outOfView =
        OutOfView({text.position.x + left + width / 2, text.position.y}, width, height, picture);
    return placement;
}

namespace {

// Two edges that meet in the scene (one cell's bottom, the next row's top) reach here through
// different float sums and can differ by a rounding error. Where they lie on a half pixel, as a
// board's cell edges often do, that error sent one edge up and the other down and left a one-pixel
// seam across the board. Rounding to a 1/256 pixel grid first puts both on the same pixel.
int SnapEdge(float edge) {
    constexpr float kGrid = 256.0f;
    return static_cast<int>(std::lround(std::round(edge * kGrid) / kGrid));
}

}  // namespace

PixelRect SnapToPixels(const PixelBox& box) {
    const int left = SnapEdge(box.x);
    const int top = SnapEdge(box.y);
    return {left, top, std::max(1, SnapEdge(box.x + box.width) - left),
            std::max(1, SnapEdge(box.y + box.height) - top)};
}

}  // namespace tess
