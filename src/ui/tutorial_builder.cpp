/*
 * Builds the tutorial's root with its hand and overlay, then connects it to the controller's mask
 * and the rotation button.
 */
#include "ui/tutorial_builder.h"

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "tutorial/tutorial_control.h"
#include "tutorial/tutorial_hand.h"
#include "ui/draw_order.h"

namespace tess {
namespace {

constexpr float kLessonHandSize = 1.6f;

}  // namespace

TutorialControl& BuildTutorial(Scene& scene, GameplayControl& controller, Node* rotationButton) {
    Node& root = scene.CreateRoot("TutorialControl");
    // The root is inactive during the wiring and is switched on at the end, when the pointers are
    // set.
    root.SetActive(false);
    auto& tutorial = root.AddComponent<TutorialControl>();

    Node& handNode = root.CreateChild("TutorialHand");
    auto& hand = handNode.AddComponent<TutorialHand>();
    hand.sprClick = "hand_press";
    hand.sprRelease = "hand_open";
    // The fingertip sits on the node: the art's tip is near its top left.
    Node& art = handNode.CreateChild("Render");
    // Offsets scale with the hand: at size 1.6 the art's centre lies 0.048 right of and 0.496
    // below the node.
    art.localPosition = {kLessonHandSize * 0.03f, -kLessonHandSize * 0.31f, 0};
    hand.render = &art.AddComponent<SpriteRenderer>(hand.sprRelease, PlayLayer::TutorialHand,
                                                    Vec2{kLessonHandSize, kLessonHandSize});
    tutorial.tutorialHand = &hand;

    Node& overlay = root.CreateChild("SuperImage");
    tutorial.SuperImage =
        &overlay.AddComponent<SpriteRenderer>("spotlight_fill", PlayLayer::TutorialOverlay, Vec2{40, 40});
    // Copies the pointer as it is now, so the controller's mask has to be assigned before this
    // call.
    tutorial.FocusTus = controller.FocusTus;
    tutorial.ButtonRotation = rotationButton;
    root.SetActive(true);
    return tutorial;
}

}  // namespace tess
