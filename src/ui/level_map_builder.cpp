/*
 * Builds the level map's fixed parts and leaves the level buttons to be made on demand.
 * BuildLevelMap creates the root with its PanelLevelMap, LevelMapController and ScrollView, which
 * share one content node: buttons and avatar are placed under it, and the backdrop and header stay
 * outside it so that they do not scroll. It gives the panel a makeButton function for its pool,
 * plus the measures the path's dots must avoid. The root is returned hidden.
 */
#include "ui/level_map_builder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "ui/button_level_controller.h"
#include "ui/draw_order.h"
#include "ui/level_map_controller.h"
#include "ui/menu_layout.h"
#include "ui/panel_level_map.h"
#include "ui/widgets.h"

namespace tess {
namespace {

// The level buttons lie above the backdrop; the header lies above the buttons.
constexpr int kBackdropPick = UiPick::Shade;
constexpr int kButtonPick = UiPick::Popup;
// The header's bar is picked above the level buttons, so a press on it does not reach a button
// scrolled beneath it; the back button is higher again to stay usable on the bar.
constexpr int kHeaderPick = UiPick::Popup + 2;
constexpr int kHeaderButtonPick = UiPick::Popup + 4;

constexpr float kButtonSize = 1.75f;
constexpr float kStarSize = 0.55f;
// Slightly less than a star's width, so neighbouring stars overlap by 0.03.
constexpr float kStarSpacing = 0.52f;
constexpr float kStarsY = -0.92f;         // the row of stars under the button
constexpr float kMiddleStarDrop = 0.08f;  // the middle star sits a little lower
constexpr int kDotsBetween = 3;
constexpr float kDotRadius = 0.16f;
constexpr float kHeaderHeight = 2.1f;
constexpr float kAvatarBob = 0.12f;

// One pooled button, idle until the panel gives it a level: its place, number, face and the
// dots of the path up to the next level are the panel's to set.
ButtonLevelController& BuildLevelButton(Node& content, PanelLevelMap& panel) {
    Node& slot = content.CreateChild("Level");
    auto& controller = slot.AddComponent<ButtonLevelController>();
    Node& path = slot.CreateChild("Path");
    // All the dots start at the slot's origin and mean nothing until the panel spreads them along
    // the path.
    for (int dot = 0; dot < kDotsBetween; ++dot)
        CreateSprite(path, "Dot", "map_dot", {2 * kDotRadius, 2 * kDotRadius}, {}, MapLayer::Path);
    controller.Halo = &CreateSprite(slot, "Halo", "level_halo", {kButtonSize * 1.45f, kButtonSize * 1.45f},
                                    {}, MapLayer::Halo)
                           .node();
    Button& button = CreateButton(
        slot, "ButtonLevel", "level_button_locked", {kButtonSize, kButtonSize}, {}, MapLayer::Button,
        [&panel, &controller] { panel.PressLevel(controller.Level); }, kButtonPick);
    controller.ButtonLevel = &button;
    // The active face has the same size as the locked picture and lies on a higher layer, so
    // showing or hiding this one node changes the button's look.
    controller.ImageActive = &CreateSprite(button.node(), "ImageActive", "level_button",
                                           {kButtonSize, kButtonSize}, {}, MapLayer::Face)
                                  .node();
    controller.TextLevel =
        &CreateLabel(button.node(), "TextLevel", "", 0.72f, {0, 0.1f, 0}, MapLayer::Number);
    controller.TextLevel->node().AddComponent<FittedText>(0.72f, 1.2f);
    Node& stars = slot.CreateChild("GroupStar");
    stars.localPosition = {0, kStarsY, 0};
    for (int k = 0; k < 3; ++k) {
        // Star k is at (k - 1) * 0.52, which gives -0.52, 0 and 0.52 around the button's centre.
        const float x = kStarSpacing * static_cast<float>(k - 1);
        CreateSprite(stars, "Star" + std::to_string(k), "star", {kStarSize, kStarSize},
                     {x, k == 1 ? -kMiddleStarDrop : 0, 0}, MapLayer::Star);
    }
    controller.GroupStar = &stars;
    slot.SetActive(false);
    return controller;
}

// The avatar bobs gently over its button.
void AddAvatarBob(Node& avatar) {
    auto& animator = avatar.AddComponent<Animator>();
    AnimatorState bob;
    bob.name = "Bob";
    bob.length = 1.2f;
    bob.loop = true;
    // As t goes from 0 to 1 the sine makes one full turn, so the loop closes without a jump: 0.12
    // up at t = 0.25, back to 0 at 0.5 and 0.12 down at 0.75.
    bob.apply = [](Node& node, float t) {
        if (node.Children().empty()) return;
        // Moves the first child and leaves the avatar node alone, so that the bob does not disturb
        // the place given to the avatar on the map. The picture must stay the first child.
        node.Children().front()->localPosition.y = kAvatarBob * std::sin(t * 6.2832f);
    };
    animator.AddState(std::move(bob));
    animator.Play("Bob");
}

void BuildHeader(Node& panel, PanelLevelMap& map) {
    Node& header = panel.CreateChild("Header");
    // With the bar's half height of 1.05 its upper edge meets the top of a 19 unit high screen:
    // 8.45 + 1.05 = 9.5.
    header.localPosition = {0, 8.45f, 0};
    header.AddComponent<ScreenAnchor>(ScreenAnchor::Edge::Top, kHeaderHeight / 2);
    CreateSprite(header, "Bar", "top_bar", {10.6875f * 1.04f, kHeaderHeight}, {}, MapLayer::Header)
        .node()
        .AddComponent<BoxCollider2D>(Vec2{10.6875f * 1.04f, kHeaderHeight}, kHeaderPick);
    Node& ribbon = CreateSprite(header, "Ribbon", "panel_ribbon", {5.2f, 5.2f * 180.0f / 820.0f},
                                {0.3f, 0.05f, 0}, MapLayer::HeaderButton)
                       .node();
    CreateLabel(ribbon, "Title", "Levels", 0.72f, {0, 0.14f, 0}, MapLayer::Title)
        .node()
        .AddComponent<FittedText>(0.72f, 3.2f);
    Button& back = CreateButton(
        header, "ButtonBack", "button_round_blue", {1.3f, 1.3f}, {-4.3f, 0.05f, 0}, MapLayer::HeaderButton,
        [&map] { map.BtnBack(); }, kHeaderButtonPick);
    CreateSprite(back.node(), "Icon", "icon_home", {0.7f, 0.7f}, {0, 0.03f, 0}, MapLayer::HeaderIcon);
}

}  // namespace

// The panel's measures and its map must be set before the sections are laid out, since the loop
// below asks the panel for button positions.
PanelLevelMap& BuildLevelMap(Scene& scene, int levelCount) {
    Node& root = scene.CreateRoot("PanelLevelMap");
    auto& panel = root.AddComponent<PanelLevelMap>();
    SpriteRenderer& backdrop =
        CreateSprite(root, "Backdrop", "bg_menu", {10.6875f, 19}, {}, MapLayer::Backdrop);
    backdrop.node().AddComponent<CoverScreen>(1080.0f / 1920.0f);
    backdrop.node().AddComponent<BoxCollider2D>(Vec2{200, 200}, kBackdropPick);

    Node& content = root.CreateChild("Content");
    auto& map = root.AddComponent<LevelMapController>();
    map.Content = &content;
    panel.map = &map;
    panel.levelCount = levelCount;
    panel.dotRadius = kDotRadius;
    // What the path's dots keep out of: the button and its row of stars.
    panel.footprint.radius = kButtonSize / 2;
    // The row of stars reaches 0.52 + 0.275 = 0.795 to each side, a little less than the button's
    // radius of 0.875.
    panel.footprint.starsLeft = -kStarSpacing - kStarSize / 2;
    panel.footprint.starsRight = kStarSpacing + kStarSize / 2;
    // The lowest point belongs to the dropped middle star: -0.92 - 0.08 - 0.275 = -1.275. Change
    // the star constants and this box follows.
    panel.footprint.starsBottom = kStarsY - kMiddleStarDrop - kStarSize / 2;
    panel.footprint.starsTop = kStarsY + kStarSize / 2;
    // Kept by the panel and called later, so it refers to the content node and the panel
    // themselves; both must exist as long as it can be called.
    panel.makeButton = [&content, &panel]() -> ButtonLevelController& {
        return BuildLevelButton(content, panel);
    };
    // One section of content per ten levels, bottom first.
    for (int first = 1; first <= levelCount; first += 10) {
        // A section begins half a spacing below its first button, so that the button is centred in
        // its own share of the height.
        const float bottom = panel.ButtonPosition(first).y - panel.buttonSpacing / 2;
        // The last section may be shorter: 25 levels give sections from 1, 11 and 21 with 10, 10
        // and 5 levels. A count of 0 gives no section at all.
        const int count = std::min(10, levelCount - first + 1);
        // The rectangle is left, bottom, width and height; it spans the path's swing to both sides
        // plus a whole button's size as margin.
        map.RectContent.push_back({-panel.pathSwing - kButtonSize, bottom,
                                   2 * (panel.pathSwing + kButtonSize),
                                   static_cast<float>(count) * panel.buttonSpacing});
    }
    Node& avatar = content.CreateChild("Avatar");
    CreateSprite(avatar, "Pin", "map_avatar", {1.25f, 1.25f * 150.0f / 120.0f}, {}, MapLayer::Avatar);
    AddAvatarBob(avatar);
    map.Avatar = &avatar;

    auto& scroll = root.AddComponent<ScrollView>();
    scroll.content = &content;
    // A 200 x 200 area centred on the origin, much larger than the backdrop's picture, so the
    // visible size does not limit where scrolling works.
    scroll.viewport = {-100, -100, 200, 200};
    panel.scroll = &scroll;
    BuildHeader(root, panel);
    // Hidden last, once all the parts are in place; showing the map is up to the caller.
    root.SetActive(false);
    return panel;
}

}  // namespace tess
