#pragma once

#include <string>

#include "engine/component.h"

namespace tess {

class Node;

// The look of an on/off switch of the pause menu (sound, music): the button's face, child 0 its
// icon, child 1 the "off" mark laid over the icon. Off, the whole button reads as off, not only
// its mark: the face turns grey and the icon fades a little. On, it is the bright button again.
class SwitchLook : public Component {
public:
    static constexpr float kOffIconAlpha = 0.7f;

    std::string onFace;
    std::string offFace;

    void Show(bool off);
};

// Shows the switch `button` on or off: its "off" mark, and its whole look when it has one.
void SetSwitchOff(Node* button, bool off);

}  // namespace tess
