/*
 * Turns the window size into the camera's half height and keeps nodes fitted to what that camera
 * shows. ScreenCamera writes the orthographic size and position; the anchor, the size keeper and
 * the cover read them back from the engine, so their results are only as fresh as the last camera
 * write.
 */
#include "ui/menu_layout.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/sprite.h"
#include "services/api.h"

namespace tess {

float SharedOrthographicSize(const Screen& screen) {
    return OrthographicSizeFor(screen, kDesignHalfWidth);
}

float OrthographicSizeFor(const Screen& screen, float halfWidth) {
    const float aspect =
        static_cast<float>(std::max(screen.width, 1)) / static_cast<float>(std::max(screen.height, 1));
    // A 1080 x 2400 window has aspect 0.45, so 5.34375 / 0.45 gives a half height of 11.875; at
    // 1080 x 1920 both terms are 9.5.
    return std::max(std::max(halfWidth, kDesignHalfWidth) / aspect, kDesignHalfHeight);
}

float VisibleHalfHeight(const Engine& engine) {
    return engine.camera.orthographicSize;
}

float VisibleHalfWidth(const Engine& engine) {
    return engine.camera.VisibleWidth(engine.screen) / 2;
}

float BannerUnits(const Engine& engine) {
    const float bannerPixels = API::Instance != nullptr ? API::Instance->GetBannerHeight() : 0.0f;
    // The window's pixel height spans twice the half height: 192 of 1920 pixels at 9.5 is 1.9
    // units.
    return bannerPixels * 2 * VisibleHalfHeight(engine) /
           static_cast<float>(std::max(engine.screen.height, 1));
}

void ScreenCamera::Awake() {
    Engine::Get().time.timeScale = 1;
    Apply();
}

void ScreenCamera::Update() {
    Apply();
}

void ScreenCamera::Apply() {
    Engine& engine = Engine::Get();
    engine.camera.orthographicSize = OrthographicSizeFor(engine.screen, halfWidth);
    engine.camera.position = {0, 0, -10};
}

void ScreenAnchor::Apply() {
    const Engine& engine = Engine::Get();
    const float halfHeight = VisibleHalfHeight(engine);
    const float centre = engine.camera.position.y;
    float y = centre + halfHeight - distance;
    if (edge == Edge::Bottom) y = centre - halfHeight + distance + BannerUnits(engine);
    Node& anchored = node();
    const Vec3 world = anchored.Position();
    anchored.SetPosition({world.x, y, world.z});
}

void KeepScreenSize::Apply() {
    const Engine& engine = Engine::Get();
    // A half width of 6.4125 on the design screen gives 11.4 / 9.5 = 1.2, cancelling the wider
    // view.
    const float scale = engine.camera.orthographicSize / SharedOrthographicSize(engine.screen);
    node().localScale = {scale, scale, 1};
}

void CoverScreen::OnEnable() {
    Apply();
    RequestBeforeDraw();
}

void CoverScreen::BeforeDraw() {
    Apply();
    // Asked again at once: the window may change before any later draw.
    RequestBeforeDraw();
}

void CoverScreen::Apply() {
    const Engine& engine = Engine::Get();
    const float width = 2 * VisibleHalfWidth(engine);
    const float height = 2 * VisibleHalfHeight(engine);
    if (sprite_ == nullptr) sprite_ = node().GetComponent<SpriteRenderer>();
    if (sprite_ == nullptr || aspect <= 0) return;
    // The larger need wins: a view 33.8 wide and 19 high needs about 60 units of height at aspect
    // 0.5625.
    const float coverHeight = std::max(height, width / aspect);
    sprite_->size = {coverHeight * aspect, coverHeight};
    node().SetPosition({engine.camera.position.x, engine.camera.position.y, node().Position().z});
}

}  // namespace tess
