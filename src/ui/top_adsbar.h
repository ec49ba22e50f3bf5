#pragma once

#include <array>

#include "engine/component.h"

namespace tess {

class Button;
class Node;

// The booster bar above the tray: the rotation booster and a gift icon per tray slot. This holds
// what the play controller calls today (ResetBooster); the booster-bar feature completes arming
// the booster and the gifts.
class TopAdsbar : public Component {
public:
    Node* PanelNotWifi = nullptr;
    Node* HandTutorial = nullptr;
    std::array<Node*, 3> LstFxHammerRotation{};
    std::array<Node*, 3> Gits{};
    Button* ButtonSpell = nullptr;

    // The booster is ready again: tray-slot group shown, turn effects hidden, button usable.
    void ResetBooster();
    int resetCount = 0;  // how often the booster was reset (read by tests of the move order)
};

}  // namespace tess
