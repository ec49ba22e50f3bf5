#pragma once

#include "engine/component.h"

namespace tess {

class Node;

// The quit-application popup of the menu: "Yes" leaves the app, "No" closes the popup and
// leaves the home panel as it was. Shown by the home panel's quit button and by the
// platform's back action; it announces itself with the popup sound each time it opens.
class PanelQuitGame : public Component {
public:
    // The card that pops in (set by the scene); the shade behind it does not move.
    Node* card = nullptr;

    void Open();
    bool IsOpen() const;

    void OnEnable() override;
    void BYes();
    void BNo();
};

}  // namespace tess
