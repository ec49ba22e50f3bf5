#pragma once

#include <cstddef>
#include <vector>

#include "platform/sdl_letterbox.h"

struct SDL_Renderer;

namespace tess {

class Component;
class Engine;
class Node;
class Scene;
class SpriteAtlas;
class TextCache;

// Draws what the engine's camera sees: every active and enabled SpriteRenderer and TextLabel of
// the active scene, then of the persistent scene, ordered by sortingOrder and, within one
// order, by their place in the node tree (depth first, parents before children), so that later
// objects cover earlier ones as the scene editor shows them. Tint, alpha, rotation, scale and
// flips are applied; nothing is drawn outside the letterbox.
class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, SpriteAtlas& sprites, TextCache& texts);

    // Draws the scenes into `picture` (drawable pixels) with the engine's camera and screen.
    void Draw(Engine& engine, const Letterbox& picture);
    // Sprites and texts drawn by the last Draw, and those skipped as out of view.
    size_t DrawnCount() const { return drawn_; }
    size_t CulledCount() const { return culled_; }

private:
    struct Item {
        const Component* component;
        int sortingOrder;
        bool text;
    };

    void Collect(const Scene& scene);
    void Collect(const Node& node);
    void DrawSprite(const Engine& engine, const Letterbox& picture, const Item& item);
    void DrawText(const Engine& engine, const Letterbox& picture, const Item& item);

    SDL_Renderer* renderer_;
    SpriteAtlas& sprites_;
    TextCache& texts_;
    std::vector<Item> items_;  // kept between frames to spare the allocation
    size_t drawn_ = 0;
    size_t culled_ = 0;
};

}  // namespace tess
