#pragma once

#include "engine/component.h"

namespace tess {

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

private:
    static inline thread_local PanelQuitLevelMap* live_ = nullptr;
    bool leaving_ = false;
};

}  // namespace tess
