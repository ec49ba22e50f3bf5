#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/routine.h"

namespace tess {

class TextLabel;

// The continue offer: a rewarded advertisement for a fresh tray. It counts down from 8 the
// moment it opens and declines by itself 9 s later; watching the ad deals the continue
// (GameplayControl::LoadStartBlockChallengerWatchVideoAds) once the hide animation is over.
// No flow of the game opens it: the scenario runner reaches it through the play controller's
// operation "ShowVideoAdsContinueGame".
//
// Guarantees: the countdown keeps running while the ad is on screen and, when it runs out
// first, withdraws the acceptance, so an ad that fails on screen (and never answers) still
// closes the offer without a continue; the continue is dealt at most once per opening.
class PopupShowVideoAdsContinueGame : public Component {
public:
    static constexpr const char* kShowState = "ShowVideo";
    static constexpr const char* kHideState = "HideVideo";
    static constexpr int kCountFrom = 8;
    // The ticking plays again as the count shows this value.
    static constexpr int kTickAgainAt = 4;

    bool _isShowVideoAds = false;
    int _count = kCountFrom;
    TextLabel* TextCountDown = nullptr;

    void Awake() override;
    void OnEnable() override;

    void ButtonWatchVideo();
    void ButtonNoThank();
    // Animation events.
    void PlaySound();
    void PlaySoundEnd();
    void EndAnimation();

private:
    Routine CountDown();
    void ShowCount();
    void Hide();
    RoutineHandle countDown_;
    bool watching_ = false;  // the ad was asked for in this opening
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tess
