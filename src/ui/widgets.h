#pragma once

#include <functional>
#include <string>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/sprite.h"
#include "ui/audio_manager.h"
#include "ui/draw_order.h"

namespace tess {

class Node;
class Scene;

// Pick priorities: a popup's shade swallows presses meant for the screen under it.
namespace UiPick {
inline constexpr int Screen = 0;
inline constexpr int Shade = 50;
inline constexpr int Popup = 60;
inline constexpr int ServiceScreen = 80;
inline constexpr int AdBanner = 90;
inline constexpr int AdCard = 100;
}  // namespace UiPick

// Makes a button feel pressed: it shrinks a little while the pointer holds it down.
class PressFeedback : public Component {
public:
    static constexpr float kPressedScale = 0.93f;
    void Awake() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;

private:
    Vec3 restScale_{1, 1, 1};
};

// Plays one of the sound manager's clip roles, as every button does before it acts; silent
// when the app runs without the sound manager (a scene tested on its own).
void PlayUiSound(const std::string AudioManager::*clip, float volume = 1.0f);

// Keeps the node's text label at `height`, or smaller when its current text would not fit
// `maxWidth`: titles change with the system language after the screen is built. The fit only
// shapes the picture, so after the first one (when the label is shown) it is redone just before
// each draw rather than in every frame's Update: a drawn frame shows the text fitted as it
// stands, and a headless run, which never draws, pays nothing for the captions it never shows.
class FittedText : public Component {
public:
    FittedText(float preferredHeight, float widthLimit) : height(preferredHeight), maxWidth(widthLimit) {}
    float height;
    float maxWidth;
    void OnEnable() override;
    void BeforeDraw() override;

private:
    void Apply();
    // The label it fits (looked up once it is there) and what it was last fitted for: a caption
    // is refitted only when its text or the limits change, not every frame.
    TextLabel* label_ = nullptr;
    std::string fittedText_;
    float fittedFor_[2] = {-1, -1};  // height, maxWidth
    float fittedHeight_ = -1;
};

// A child node drawing `sprite` at `size` world units.
SpriteRenderer& CreateSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                             Vec3 localPosition, int order);
// A child node with a line of text `height` world units tall.
TextLabel& CreateLabel(Node& parent, const std::string& name, const std::string& text, float height,
                       Vec3 localPosition, int order);
// A pressable sprite: a collider as large as the sprite, a Button calling `onClick` and
// press feedback. The node is named `name`, so tests and the back action can find it.
Button& CreateButton(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                     Vec3 localPosition, int order, std::function<void()> onClick,
                     int pickPriority = UiPick::Screen);
// A caption centred on a button (plus `offset`), kept smaller when it would not fit `maxWidth`.
TextLabel& AddCaption(Node& button, const std::string& text, float height, float maxWidth, int order,
                      Vec3 offset = {});

// The largest text height up to `height` at which `text` is expected to fit `maxWidth`. The
// estimate uses the rounded font's average advance, so it errs on the small side.
float FitTextHeight(const std::string& text, float height, float maxWidth);
// The expected width of `text` drawn `height` units tall, by the same estimate.
float EstimateTextWidth(const std::string& text, float height);

// The first node with this name under `root` (itself included), active or not; nullptr when
// there is none.
Node* FindDescendant(Node& root, const std::string& name);
// The same over every root of a scene.
Node* FindInScene(const Scene& scene, const std::string& name);

}  // namespace tess
