#pragma once

#include <memory>

#include "engine/component.h"

namespace tess {

// The booster offer: a gift icon of the booster bar opens it for its tray slot (IdStartBlock).
// Watching an interstitial turns that slot's piece into a clear-block piece; declining shows the
// slot's gift icon again. The popup's own animator plays "ShowVideo" when it opens and
// "HideVideo" when it goes, whose end (EndAnimation) settles the offer.
//
// Guarantees: the offer settles once per opening, after the hide animation, whatever the
// advertisement does (the interstitial's callback always runs once); a second tap while the
// offer is already going is ignored, so one offer never asks for two advertisements; a slot
// whose piece has meanwhile left the tray gets its gift icon back instead of a lost booster.
class PopupShowVideoAds : public Component {
public:
    static constexpr const char* kShowState = "ShowVideo";
    static constexpr const char* kHideState = "HideVideo";

    int IdStartBlock = 0;
    bool _isShowVideoAds = false;

    void Awake() override;
    void OnEnable() override;

    void ButtonWatchVideo();
    void ButtonNoThank();
    // Animation events.
    void PlaySound();
    void PlaySoundEnd();
    void EndAnimation();

private:
    void Hide();
    bool going_ = false;  // a button was taken: the offer is on its way out
    // Expires with the popup, so an advertisement that closes after the scene has gone finds no
    // popup to hide.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tess
