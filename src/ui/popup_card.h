#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "ui/draw_order.h"

namespace tess {

class Node;
class SpriteRenderer;
class TextLabel;

// The dark purple of captions written on a popup's white card.
inline constexpr Color kPopupDarkText{0.26f, 0.18f, 0.52f, 1};

// Makes a popup's card pop in each time the popup is shown: it grows from 70 % to full size
// on the real clock, so it also pops while the game's time stands still.
class PopupAppear : public Component {
public:
    static constexpr float kStartScale = 0.7f;
    static constexpr float kSeconds = 0.22f;
    Node* card = nullptr;
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps one popup's card on screen at a time: while a deeper popup of the same scene is shown
// over this one (the quit question over the pause menu or the game-over popup, the rate popup
// over the game-over popup), this popup's card is hidden, so no title peeks out behind the one
// on top; its shade stays and keeps the game dimmed. The card comes back when the popup on top
// goes. The popups are those of the scene when this one is first shown.
class PopupStacking : public Component {
public:
    Node* card = nullptr;
    int depth = 0;  // the popup's drawing order (PopupDepth::order)

    void Start() override;
    void Update() override;

    // True while another shown popup of the scene lies deeper than this one.
    bool IsCovered() const;

private:
    std::vector<const PopupStacking*> others_;
};

// A full-screen shade under a popup: it dims the game and swallows every press meant for it.
SpriteRenderer& BuildPopupShade(Node& popup, const PopupDepth& depth, float alpha = 0.62f);
// A white card of `size` with a red ribbon across its top bearing `title`; returns the card.
// With `popIn` the card pops in each time the popup is shown (PopupAppear).
Node& BuildPopupCard(Node& popup, const PopupDepth& depth, Vec2 size, Vec3 position, const std::string& title,
                     bool popIn = true);
// A caption in the card's dark text, kept within `maxWidth`.
TextLabel& CreateCardText(Node& card, const std::string& name, const std::string& text, float height,
                          float maxWidth, Vec3 position, int order);

}  // namespace tess
