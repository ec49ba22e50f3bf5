/*
 * Carries one booster offer from opening to settlement. OnEnable clears the last answer, each
 * button stores a new one in _isShowVideoAds, and both answers lead to Hide. The hide animation
 * then reaches EndAnimation through the operation bound in Awake, and only there are the piece and
 * the gift icon touched. IdStartBlock must be set by then, since it selects both.
 */
#include "ui/popup_show_video_ads.h"

#include "engine/animator.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "services/api.h"
#include "ui/top_adsbar.h"

namespace tess {

void PopupShowVideoAds::Awake() {
    BindOperation("PlaySound", [this] { PlaySound(); });
    BindOperation("PlaySoundEnd", [this] { PlaySoundEnd(); });
    BindOperation("EndAnimation", [this] { EndAnimation(); });
}

void PopupShowVideoAds::OnEnable() {
    _isShowVideoAds = false;
    // The same component serves every opening: left true from the last offer, this flag would make
    // both buttons ignore taps.
    going_ = false;
    if (auto* animator = node().GetComponent<Animator>()) animator->Play(kShowState);
}

void PopupShowVideoAds::Hide() {
    if (auto* animator = node().GetComponent<Animator>()) animator->Play(kHideState);
}

void PopupShowVideoAds::ButtonWatchVideo() {
    if (going_) return;
    going_ = true;
    tess::PlaySound("Tap");
    _isShowVideoAds = true;
    // The booster is the interstitial's price: it is granted when the ad is over, or at once when
    // none can be shown.
    ShowFullOrContinue([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) Hide();
    });
}

void PopupShowVideoAds::ButtonNoThank() {
    if (going_) return;
    going_ = true;
    tess::PlaySound("Tap_back");
    _isShowVideoAds = false;
    Hide();
}

void PopupShowVideoAds::PlaySound() {
    tess::PlaySound("PopupQuest");
}

void PopupShowVideoAds::PlaySoundEnd() {
    tess::PlaySound("PopupQuest");
}

void PopupShowVideoAds::EndAnimation() {
    SetShown(node().Parent(), false);
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    // A negative id turns into a huge index here, so it fails both size tests below and neither a
    // piece nor an icon is touched.
    const auto slot = static_cast<size_t>(IdStartBlock);
    Block* piece = slot < controller->listStartBlock.size() ? controller->listStartBlock[slot] : nullptr;
    const bool inTray = piece != nullptr && piece->node().ActiveSelf();
    if (_isShowVideoAds && inTray) {
        piece->SetIsClearBlock();
        return;
    }
    // Reached after a refusal and also after a watched ad whose piece is gone.
    TopAdsbar* bar = controller->TopAdsBar;
    if (bar != nullptr && slot < bar->Gits.size()) SetShown(bar->Gits[slot], true);
}

}  // namespace tess
