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
// game makes it ready again. A gift icon gives its booster only to a piece that is still in its
// slot: while the slot is empty (its piece played) the icon is dimmed and a tap on it does
// nothing, so no booster is ever spent on a piece the next deal replaces.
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
    // Dims the gift icons of empty slots.
    void Update() override;
    // Whether tray slot `id` holds a piece a booster can be given to.
    bool SlotHoldsPiece(int id) const;

    int resetCount = 0;  // how often the booster was reset (read by tests of the move order)

private:
    void SetSpellUsable(bool usable);
    // How each gift icon was last drawn: -1 not yet, 0 dimmed, 1 usable.
    std::array<int, 3> giftUsable_{-1, -1, -1};
};

}  // namespace tess
