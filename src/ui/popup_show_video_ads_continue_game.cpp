/*
 * Runs the continue offer as a race between a countdown and a rewarded ad. OnEnable starts both
 * the show animation and the CountDown routine; the ad's callback or the routine's own call to
 * ButtonNoThank then starts the hide animation. _isShowVideoAds carries the answer across that
 * animation to EndAnimation, which deals the continue.
 */
#include "ui/popup_show_video_ads_continue_game.h"

#include <string>

#include "engine/animator.h"
#include "engine/audio_source.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "services/api.h"
#include "ui/top_audio_sources.h"

namespace tess {

void PopupShowVideoAdsContinueGame::Awake() {
    BindOperation("PlaySound", [this] { PlaySound(); });
    BindOperation("PlaySoundEnd", [this] { PlaySoundEnd(); });
    BindOperation("EndAnimation", [this] { EndAnimation(); });
}

void PopupShowVideoAdsContinueGame::OnEnable() {
    _isShowVideoAds = false;
    watching_ = false;
    if (auto* animator = node().GetComponent<Animator>()) animator->Play(kShowState);
    // Hiding the popup ends the countdown with it (a routine ends with its node).
    countDown_ = StartRoutine(CountDown());
}

void PopupShowVideoAdsContinueGame::ShowCount() {
    if (TextCountDown != nullptr) TextCountDown->text = std::to_string(_count);
}

Routine PopupShowVideoAdsContinueGame::CountDown() {
    _count = kCountFrom;
    ShowCount();
    tess::PlaySound("ticking_timer");
    while (true) {
        co_await WaitSeconds(1.0f);
        // Testing before the decrement keeps 0 on screen for a full second: eight waits take the
        // count from 8 to 0, and the ninth declines.
        if (_count <= 0) {
            ButtonNoThank();
            co_return;
        }
        --_count;
        if (_count == kTickAgainAt) tess::PlaySound("ticking_timer");
        ShowCount();
    }
}

void PopupShowVideoAdsContinueGame::Hide() {
    if (auto* animator = node().GetComponent<Animator>()) animator->Play(kHideState);
}

void PopupShowVideoAdsContinueGame::ButtonWatchVideo() {
    // One ad per opening: a second tap while the first is on its way does nothing.
    if (watching_) return;
    watching_ = true;
    if (AudioSource* effects = PlayEffectsSource()) effects->Stop();
    tess::PlaySound("Tap");
    _isShowVideoAds = true;
    ShowVideoOrContinue([this, alive = std::weak_ptr<bool>(alive_)] {
        // The countdown may have closed the offer before the ad answers; the activity test keeps a
        // late answer from starting the hide animation on a hidden popup.
        if (!alive.expired() && node().ActiveInHierarchy()) Hide();
    });
}

// Does not test watching_, because the countdown has to get through here while an ad is still
// pending.
void PopupShowVideoAdsContinueGame::ButtonNoThank() {
    // Stopped before the tap sound starts, so the stop cannot cut that sound short.
    if (AudioSource* effects = PlayEffectsSource()) effects->Stop();
    tess::PlaySound("Tap_back");
    _isShowVideoAds = false;
    Hide();
}

void PopupShowVideoAdsContinueGame::PlaySound() {
    tess::PlaySound("PopupQuest");
}

void PopupShowVideoAdsContinueGame::PlaySoundEnd() {}

void PopupShowVideoAdsContinueGame::EndAnimation() {
    // Copied and cleared before anything else happens, so a repeated end event finds no acceptance
    // left and deals nothing.
    const bool granted = _isShowVideoAds;
    _isShowVideoAds = false;
    SetShown(node().Parent(), false);
    if (granted && GameplayControl::instance != nullptr)
        GameplayControl::instance->LoadStartBlockChallengerWatchVideoAds();
}

}  // namespace tess
