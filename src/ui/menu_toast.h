#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace tess {

class Node;
class TextLabel;
class SpriteRenderer;

// A short notice over the screen ("Link copied!"): it pops up, stays kShowSeconds of real
// time and goes, without taking any press. A new notice replaces the one on screen. Notices
// are meant to be a few words: the pill grows with the text but keeps its proportions.
class MenuToast : public Component {
public:
    static constexpr float kShowSeconds = 1.8f;

    // Set by the scene: the pill that is shown and hidden, its sprite and its text.
    Node* pill = nullptr;
    SpriteRenderer* background = nullptr;
    TextLabel* label = nullptr;

    void Show(const std::string& text);
    bool IsShowing() const;
    std::string Text() const;

    void OnDisable() override;

private:
    Routine ShowRoutine();
    RoutineHandle routine_;
};

}  // namespace tess
