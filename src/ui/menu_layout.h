#pragma once

#include "engine/component.h"
#include "engine/engine.h"

namespace tess {

class SpriteRenderer;

// Both scenes share one world scale: the camera shows at least 10.6875 units across and 19
// units up, the 9:16 phone screen the screens are laid out for. Taller screens see more
// height, wider ones more width; nothing laid out inside that box is ever cut off.
inline constexpr float kDesignHalfWidth = 5.34375f;
inline constexpr float kDesignHalfHeight = 9.5f;
// Width over height of the design screen, 1080 x 1920 pixels.
inline constexpr float kDesignAspect = 1080.0f / 1920.0f;
float SharedOrthographicSize(const Screen& screen);
// The camera's half height on `screen` when at least `halfWidth` units must show on each side
// of the centre (and at least the design height): a play view wider than the design box, for a
// level whose board has company beside it, shows everything a little smaller.
float OrthographicSizeFor(const Screen& screen, float halfWidth);
// Half the visible height and width in world units.
float VisibleHalfHeight(const Engine& engine);
float VisibleHalfWidth(const Engine& engine);
// The height the advertisement banner covers at the bottom of the screen, in world units (0
// while no banner shows).
float BannerUnits(const Engine& engine);

// Sets the camera of a screen of the app to the shared scale, and keeps it there when the
// window changes. It also restarts the game clock: a screen never inherits a clock that a
// paused game left stopped, which would freeze its animations and its scene loads.
class ScreenCamera : public Component {
public:
    // What the camera keeps in view on each side of the centre; the play screen widens it for
    // a level that needs more (UiManager::FitViewHalfWidth).
    float halfWidth = kDesignHalfWidth;

    void Awake() override;
    void Update() override;

private:
    void Apply();
};

// Keeps a node a fixed distance below the top edge or above the bottom edge of what the
// camera shows, so that a tall phone spreads the screen out instead of leaving bands. At
// the bottom it also keeps clear of the advertisement banner.
class ScreenAnchor : public Component {
public:
    enum class Edge { Top, Bottom };
    ScreenAnchor() = default;
    ScreenAnchor(Edge anchoredEdge, float distanceFromEdge)
        : edge(anchoredEdge), distance(distanceFromEdge) {}

    Edge edge = Edge::Top;
    float distance = 0;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

// Scales its node so that it keeps the size on screen that it has at the shared scale, while the
// camera shows more than that (the play view widened for a level's board): popups and the
// advertisement cards stay as large as on every other screen.
class KeepScreenSize : public Component {
public:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

// Sizes the node's sprite to cover everything the camera shows, keeping the sprite's own
// proportions (`aspect`, width over height), centred on the camera. It follows the camera just
// before each draw, not in every frame's Update: the backdrops and shades it sizes only shape
// the picture (a shade's collider reaches far past any screen), so a headless run never pays
// for them.
class CoverScreen : public Component {
public:
    explicit CoverScreen(float spriteAspect = kDesignAspect) : aspect(spriteAspect) {}
    float aspect;

    void OnEnable() override;
    void BeforeDraw() override;

private:
    void Apply();
    SpriteRenderer* sprite_ = nullptr;  // looked up once it is there
};

}  // namespace tess
