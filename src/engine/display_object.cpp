/*
 * Reads and writes the look of display objects, with SpriteOf as the single place that looks up
 * the renderer. A null object or one without a renderer is skipped by the setters, while the
 * getters answer with an empty name or white, so callers cannot tell a missing renderer from those
 * values.
 */
#include "engine/display_object.h"

#include "engine/animator.h"
#include "engine/sprite.h"

namespace tess {

SpriteRenderer* SpriteOf(Node* object) {
    return object != nullptr ? object->GetComponent<SpriteRenderer>() : nullptr;
}

void SetSprite(Node* object, const std::string& sprite) {
    if (auto* renderer = SpriteOf(object)) renderer->sprite = sprite;
}

std::string SpriteName(Node* object) {
    auto* renderer = SpriteOf(object);
    return renderer != nullptr ? renderer->sprite : std::string();
}

void SetTint(Node* object, Color tint) {
    if (auto* renderer = SpriteOf(object)) renderer->color = tint;
}

Color Tint(Node* object) {
    auto* renderer = SpriteOf(object);
    return renderer != nullptr ? renderer->color : Color::White();
}

void JumpAnimationToEnd(Node* object) {
    if (object == nullptr) return;
    auto* animator = object->GetComponent<Animator>();
    if (animator != nullptr && !animator->CurrentState().empty()) animator->Play(animator->CurrentState(), 1);
}

}  // namespace tess
