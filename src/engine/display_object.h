#pragma once

#include <string>

#include "engine/math.h"
#include "engine/node.h"

namespace tess {

class Animator;
class SpriteRenderer;

// The display objects of cells and pieces are child nodes that are shown or hidden as the
// state changes. A template may leave one out (tests build bare cells, art may lack a layer):
// every helper accepts nullptr and then does nothing, so a missing object never crashes.
inline void SetShown(Node* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
inline bool IsShown(const Node* object) {
    return object != nullptr && object->ActiveSelf();
}

SpriteRenderer* SpriteOf(Node* object);
// Sets the sprite name; nothing when the object has no sprite renderer.
void SetSprite(Node* object, const std::string& sprite);
std::string SpriteName(Node* object);
void SetTint(Node* object, Color tint);
Color Tint(Node* object);
// Jumps the object's current animator state to its end (a preview shows the resting block).
void JumpAnimationToEnd(Node* object);

}  // namespace tess
