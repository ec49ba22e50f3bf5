#pragma once

#include <string_view>

#include "engine/component.h"

namespace tess {

class GameplayControl;
class TextLabel;

// The line under the quit question: what leaving costs the player at this moment. A Classic
// game is stored after every move, so leaving keeps it (and, once it is over, the best score);
// a Challenge level is never stored half played, so leaving in the middle loses it, while a
// level already won or lost has nothing left to lose.
std::string_view LeaveNote(GameplayControl& controller);

// The quit-to-menu popup of the play scene: "Yes" offers an interstitial and then goes back to
// the menu scene, "No" closes the popup and the game underneath goes on untouched. The popup
// stays on screen while the advertisement shows; the scene changes in the ad's close callback,
// once, however often "Yes" is pressed meanwhile.
class PanelQuitLevelMap : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void BYes();
    void BNo();

    TextLabel* note = nullptr;  // shows LeaveNote each time the popup opens

private:
    static inline thread_local PanelQuitLevelMap* live_ = nullptr;
    bool leaving_ = false;
};

}  // namespace tess
