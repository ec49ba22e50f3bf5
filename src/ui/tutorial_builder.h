#pragma once

namespace tess {

class GameplayControl;
class Node;
class Scene;
class TutorialControl;

// The tutorial of the play scene (TutorialControl) with its pointing hand, its overlay and the
// controller's spotlight mask; the hand taps `rotationButton` in the lesson's first step.
TutorialControl& BuildTutorial(Scene& scene, GameplayControl& controller, Node* rotationButton);

}  // namespace tess
