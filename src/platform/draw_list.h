#pragma once

#include <cstddef>
#include <vector>

#include "engine/math.h"
#include "platform/letterbox.h"

namespace tess {

class Engine;
class Node;
class Scene;
class SpriteRenderer;
class TextLabel;

// How big text is rasterised: lines between these pixel heights (a text drawn larger or smaller
// is stretched), with an outline whose thickness grows with the line.
namespace text_raster {
inline constexpr int kMinPixelHeight = 4;
inline constexpr int kMaxPixelHeight = 400;
int OutlinePixels(int pixelHeight);
}  // namespace text_raster

// One sprite or text to draw, placed in drawable pixels (top-left origin, y down).
struct DrawItem {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    const SpriteRenderer* sprite = nullptr;  // for Kind::Sprite
    const TextLabel* label = nullptr;        // for Kind::Text
    // A sprite's centre, or the node a text is anchored on.
    Vec2 position;
    // A sprite's size; for a text, `height` is the line height and `width` is unused.
    float width = 0;
    float height = 0;
    // A text's horizontal stretch when its node is scaled unevenly.
    float aspect = 1;
    // The engine's rotation: counter-clockwise with y up, as the scene holds it.
    float degrees = 0;
    bool flipX = false;
    bool flipY = false;

    // The whole pixel height a text's lines are rasterised at.
    int TextPixelHeight() const;
};

// What the engine's camera sees, in the order the front ends draw it: every active and enabled
// SpriteRenderer and TextLabel of the active scene, then of the persistent scene, ordered by
// sortingOrder and, within one order, by their place in the node tree (depth first, parents
// before children), so that later objects cover earlier ones as the scene editor shows them.
// Sprites with nothing to show (no sprite name, no alpha, under a quarter of a pixel) and texts
// with nothing to show are left out; sprites that cannot touch the picture are left out and
// counted. The desktop and the browser both draw from this list, so they agree on what is
// drawn, where and over what.
class DrawList {
public:
    void Collect(Engine& engine, const Letterbox& picture);
    const std::vector<DrawItem>& Items() const { return items_; }
    // Sprites left out by the last Collect because they lie outside the picture.
    size_t CulledCount() const { return culled_; }

private:
    struct Entry {
        const void* component;
        int sortingOrder;
        bool text;
    };
    void Gather(const Scene& scene);
    void Gather(const Node& node);

    std::vector<Entry> entries_;  // kept between frames to spare the allocation
    std::vector<DrawItem> items_;
    size_t culled_ = 0;
};

// A rectangle in drawable pixels.
struct PixelBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Where a text's texture goes once its size is known: the box (stretched to the exact line
// height), the point it turns about (relative to the box's top left: the node), and whether it
// lies outside the picture. Left-aligned text starts at the node, right-aligned text ends there.
struct TextPlacement {
    PixelBox box;
    Vec2 pivot;
    bool outOfView = false;
};
TextPlacement PlaceText(const DrawItem& text, int textureWidth, int textureHeight, const Letterbox& picture);

// Whole-pixel edges for a sprite that is not turned: neighbouring cells then meet without seams,
// and a sprite drawn at its texture's size is copied as it is. At least one pixel each way.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};
PixelRect SnapToPixels(const PixelBox& box);

}  // namespace tess
