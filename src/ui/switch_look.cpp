/*
 * Switches a button between its on and off looks by child position, so the order of the button's
 * children matters.
 */
#include "ui/switch_look.h"

#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {
namespace {

// Gives null for a button with too few children.
Node* ChildAt(Node& button, size_t index) {
    return button.Children().size() > index ? button.Children()[index].get() : nullptr;
}

}  // namespace

void SwitchLook::Show(bool off) {
    if (auto* face = node().GetComponent<SpriteRenderer>()) face->sprite = off ? offFace : onFace;
    if (Node* icon = ChildAt(node(), 0)) {
        if (auto* sprite = icon->GetComponent<SpriteRenderer>()) sprite->color.a = off ? kOffIconAlpha : 1.0f;
    }
}

void SetSwitchOff(Node* button, bool off) {
    if (button == nullptr) return;
    // The mark is set apart from the look, so a button without SwitchLook still shows its state.
    SetShown(ChildAt(*button, 1), off);
    if (auto* look = button->GetComponent<SwitchLook>()) look->Show(off);
}

}  // namespace tess
