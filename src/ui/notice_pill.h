#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace tess {

class Node;
class TextLabel;
class SpriteRenderer;

// A short notice in a dark pill ("Link copied!"), the same on the menu and over the popups: it
// pops up, stays kShowSeconds of real time and goes, without taking any press. A new notice
// replaces the one on screen. Notices are meant to be a few words: the pill grows with the text
// but keeps its proportions.
class NoticePill : public Component {
public:
    static constexpr float kShowSeconds = 1.8f;

    // Set by BuildNoticePill: the pill that is shown and hidden, its sprite and its text.
    Node* pill = nullptr;
    SpriteRenderer* background = nullptr;
    TextLabel* label = nullptr;

    void Show(const std::string& text);
    // Takes the notice off the screen at once.
    void Hide();
    bool IsShowing() const;
    std::string Text() const;

    void OnDisable() override;

private:
    Routine ShowRoutine();
    RoutineHandle routine_;
};

// Makes `holder` a notice: the component on it and, hidden under it, the pill "<holder>Pill" with
// its "Background" and "Text", drawn at `order` and just above it.
NoticePill& BuildNoticePill(Node& holder, int order);

}  // namespace tess
