#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace tess {

// Draws a named sprite (see content/sprites/index.json) centred on its node, `size` world
// units before the node's scale, tinted by `color`. Higher sortingOrder draws later (on top).
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName, int order = 0, Vec2 worldSize = {1, 1})
        : sprite(std::move(spriteName)), sortingOrder(order), size(worldSize) {}

    std::string sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    Vec2 size{1, 1};
    bool flipX = false;
};

enum class TextAlign { Left, Center, Right };

// A line of text centred (or aligned) on its node; height in world units.
class TextLabel : public Component {
public:
    TextLabel() = default;
    explicit TextLabel(std::string value, float worldHeight = 0.5f, int order = 10)
        : text(std::move(value)), height(worldHeight), sortingOrder(order) {}

    std::string text;
    float height = 0.5f;
    Color color = Color::White();
    Color outlineColor{0.1f, 0.1f, 0.2f, 1};
    bool outline = true;
    TextAlign align = TextAlign::Center;
    int sortingOrder = 10;
};

}  // namespace tess
