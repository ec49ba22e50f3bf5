#pragma once

#include <cstddef>

#include "platform/draw_list.h"
#include "platform/letterbox.h"

struct SDL_Renderer;

namespace tess {

class Engine;
class SpriteAtlas;
class TextCache;

// Draws what the engine's camera sees (DrawList: what, where and in which order) with SDL's
// renderer: tint, alpha, rotation, scale and flips are applied; nothing is drawn outside the
// letterbox.
class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, SpriteAtlas& sprites, TextCache& texts);

    // Draws the scenes into `picture` (drawable pixels) with the engine's camera and screen.
    void Draw(Engine& engine, const Letterbox& picture);
    // Sprites and texts drawn by the last Draw, and those skipped as out of view.
    size_t DrawnCount() const { return drawn_; }
    size_t CulledCount() const { return culled_; }

private:
    void DrawSprite(const DrawItem& item);
    void DrawText(const Letterbox& picture, const DrawItem& item);

    SDL_Renderer* renderer_;
    SpriteAtlas& sprites_;
    TextCache& texts_;
    DrawList list_;
    size_t drawn_ = 0;
    size_t culled_ = 0;
};

}  // namespace tess
