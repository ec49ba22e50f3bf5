#pragma once

#include <array>

#include "engine/component.h"

namespace tess {

class Button;
class Node;

// The booster bar above the tray: the rotation booster's button, the turn effect over each
// tray slot and the gift icon of each slot. Guarantees: the booster is either ready (button
// usable, no effects) or armed (button not usable, effects over the pieces in the tray, the
// controller's `IsBoosterRotation` set) and nothing in between; every placement and every new
// game makes it ready again.
class TopAdsbar : public Component {
public:
    // How the button looks while it cannot be pressed.
    static constexpr float kDisabledAlpha = 0.45f;

    Node* PanelNotWifi = nullptr;
    Node* HandTutorial = nullptr;
    std::array<Node*, 3> LstFxHammerRotation{};
    std::array<Node*, 3> Gits{};
    Button* ButtonSpell = nullptr;

    // The booster is ready again: tray-slot group shown, turn effects hidden, button usable.
    void ResetBooster();
    // Arms the rotation booster: the next tap on a tray piece turns it a quarter turn.
    void ActiveSpell();
    // The gift icon of tray slot `id` (0 to 2) opens the booster offer for that slot.
    void ButtonGif(int id);

    int resetCount = 0;  // how often the booster was reset (read by tests of the move order)

private:
    void SetSpellUsable(bool usable);
};

}  // namespace tess
