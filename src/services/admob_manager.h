#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app_lifecycle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "services/ad_provider.h"
#include "services/api_data.h"
#include "services/service_clock.h"

namespace tess {

// The advertisement manager: it owns the ad objects of the network (AdProvider), loads them,
// shows them and turns their events into the game's callbacks and analytics. The game reaches
// it only through the service front (API) and the flag `IsOpenApp`.
//
// Guarantees: the callback of ShowFull runs exactly once, one frame after the interstitial
// closes or fails to show, or at once when none is loaded; the callback of ShowVideo runs
// once after an opened rewarded ad closes, or at once when none is loaded. Without a network
// (none linked, or advertisements turned off) every show runs its callback at once and the
// banner has no height. All events are handled on the main thread.
//
// `IsOpenApp` is set before the game sends the player out (share, store page, web page) and by
// every full-screen ad that opens, so that coming back does not greet the player with an
// app-open ad; the next return to the foreground clears it.
class AdmobManager : public Component {
public:
    static inline thread_local bool IsOpenApp = false;
    // An app-open ad older than this is no longer shown.
    static constexpr double kAppOpenLifetimeSeconds = 4 * 60 * 60;

    std::function<void()> _onFullClosed;
    std::function<void()> _onVideoRewarded;
    std::unique_ptr<AdObject> BannerView;
    std::unique_ptr<AdObject> Interstitial;
    // The one rewarded-ad object, loaded again after every show.
    std::unique_ptr<AdObject> RewardBasedVideo;
    bool IsFullRequesting = false;
    bool IsVideoRequesting = false;
    bool IsLoadedBanner = false;
    // The rewarded ad now on screen was opened.
    bool _isRewarded = false;
    // The loaded app-open ad, and when it was loaded.
    std::unique_ptr<AdObject> ad;
    bool isShowingAd = false;
    ServiceClock::Date loadTime{};

    // The network to use (none: no ad is ever shown) and the clock that ages app-open ads.
    // Set before Init; the service front does it.
    void UseProvider(AdProvider* provider, const ServiceClock& clock);
    AdProvider* Provider() const { return provider_; }

    // Stores the configuration and starts the network; when it is ready the ads of the kinds
    // the configuration uses are requested.
    void Init(const AdmobInfor& infor);
    const AdmobInfor& Infor() const { return _infor; }

    void RequestFull();
    void RequestVideo();
    // Nothing happens while there is no banner object.
    void ShowBanner();
    void HideBanner();
    bool HasBanner() const { return BannerView != nullptr; }
    // Height of the banner in screen pixels; 0 while there is no banner.
    float BannerHeight() const;

    void ShowFull(std::function<void()> closedCallback);
    void ShowVideo(std::function<void()> rewardedCallback);

    void LoadOpenAd();
    // A loaded app-open ad younger than kAppOpenLifetimeSeconds.
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();
    // The app came to (or left) the foreground. A return that the game itself caused shows
    // nothing and uses up the flag; any other return may show an app-open ad.
    void OnAppStateChanged(bool foreground);

    // Delivers the network's events of the last frame, then the paid reports of the frame before.
    void Update() override;
    void OnDestroy() override;

private:
    void OnInitialized();
    void RequestBanner();
    AdHandlers RewardedHandlers();
    // The network's paid event: reported as analytics at the next frame.
    void QueuePaid(AdKind kind, const AdValue& value);
    void RunNextFrame(std::function<void()> action);
    Routine AfterOneFrame(std::function<void()> action);

    AdProvider* provider_ = nullptr;
    const ServiceClock* clock_ = nullptr;
    AdmobInfor _infor;
    bool initialised_ = false;
    // The app-open ad being loaded; it becomes `ad` when it has loaded.
    std::unique_ptr<AdObject> loadingOpenAd_;
    std::vector<std::pair<AdKind, AdValue>> paidReports_;
    AppLifecycle::Subscription appState_;
    // Tells callbacks handed to the network whether this manager still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tess
