/*
 * Builds interface nodes in code and keeps their text within a width. The Create functions hang a
 * named child under a parent and return its main component, so callers can adjust it further.
 * AddCaption fits the text once as it creates the label, then attaches a FittedText that repeats
 * the fit before draws. Both fits go through FitTextHeight, which estimates width from the number
 * of characters rather than measuring glyphs.
 */
#include "ui/widgets.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/scene.h"

namespace tess {

namespace {

// Average advance of the rounded bold font, as a share of the line height.
constexpr float kAverageAdvance = 0.45f;

// For example, "é" is the bytes C3 A9: C3 is counted, A9 masks to 0x80 and is skipped, so the
// result is 1.
size_t GlyphCount(const std::string& text) {
    // UTF-8: every byte that does not continue a sequence starts a character.
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void PlayUiSound(const std::string AudioManager::*clip, float volume) {
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(audio->*clip, volume);
}

void PressFeedback::Awake() {
    // Release and disable both return to this scale, so a scale given to the node later is lost at
    // the next press.
    restScale_ = node().localScale;
}

void PressFeedback::OnPointerDown() {
    node().localScale = restScale_ * kPressedScale;
}

void PressFeedback::OnPointerUp() {
    node().localScale = restScale_;
}

void PressFeedback::OnDisable() {
    // A button disabled while held must not come back still shrunk.
    node().localScale = restScale_;
}

void FittedText::OnEnable() {
    Apply();
    RequestBeforeDraw();
}

void FittedText::BeforeDraw() {
    Apply();
    // Asked again at once: the text may change before any later draw.
    RequestBeforeDraw();
}

void FittedText::Apply() {
    if (label_ == nullptr) label_ = node().GetComponent<TextLabel>();
    if (label_ == nullptr) return;
    // The label's own height is compared too, so a height set from outside also triggers a new
    // fit.
    if (label_->height == fittedHeight_ && label_->text == fittedText_ && fittedFor_[0] == height &&
        fittedFor_[1] == maxWidth)
        return;
    // Starts from the preferred height, not the label's current one, so a caption that was shrunk
    // grows back when its text gets shorter.
    label_->height = FitTextHeight(label_->text, height, maxWidth);
    fittedText_ = label_->text;
    fittedFor_[0] = height;
    fittedFor_[1] = maxWidth;
    fittedHeight_ = label_->height;
}

SpriteRenderer& CreateSprite(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                             Vec3 localPosition, int order) {
    Node& node = parent.CreateChild(name);
    node.localPosition = localPosition;
    return node.AddComponent<SpriteRenderer>(sprite, order, size);
}

TextLabel& CreateLabel(Node& parent, const std::string& name, const std::string& text, float height,
                       Vec3 localPosition, int order) {
    Node& node = parent.CreateChild(name);
    node.localPosition = localPosition;
    return node.AddComponent<TextLabel>(text, height, order);
}

Button& CreateButton(Node& parent, const std::string& name, const std::string& sprite, Vec2 size,
                     Vec3 localPosition, int order, std::function<void()> onClick, int pickPriority) {
    Node& node = parent.CreateChild(name);
    node.localPosition = localPosition;
    node.AddComponent<SpriteRenderer>(sprite, order, size);
    node.AddComponent<BoxCollider2D>(size, pickPriority);
    node.AddComponent<PressFeedback>();
    return node.AddComponent<Button>(std::move(onClick));
}

TextLabel& AddCaption(Node& button, const std::string& text, float height, float maxWidth, int order,
                      Vec3 offset) {
    TextLabel& label =
        CreateLabel(button, "Caption", text, FitTextHeight(text, height, maxWidth), offset, order);
    label.node().AddComponent<FittedText>(height, maxWidth);
    return label;
}

float FitTextHeight(const std::string& text, float height, float maxWidth) {
    const size_t glyphs = GlyphCount(text);
    // No characters would mean a division by zero, and a limit of zero or less counts as no limit.
    if (glyphs == 0 || maxWidth <= 0) return height;
    // Ten characters at height 30 with a limit of 90 give 90 / (10 * 0.45) = 20, so the text
    // shrinks to 20; four characters would allow 50 and stay at 30.
    return std::min(height, maxWidth / (static_cast<float>(glyphs) * kAverageAdvance));
}

float EstimateTextWidth(const std::string& text, float height) {
    return static_cast<float>(GlyphCount(text)) * kAverageAdvance * height;
}

Node* FindDescendant(Node& root, const std::string& name) {
    // A node is tested before its children and each branch is finished before the next, so with
    // duplicate names the first in that order wins.
    if (root.name == name) return &root;
    for (const auto& child : root.Children()) {
        if (Node* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

Node* FindInScene(const Scene& scene, const std::string& name) {
    for (const auto& root : scene.Roots()) {
        if (Node* found = FindDescendant(*root, name)) return found;
    }
    return nullptr;
}

}  // namespace tess
