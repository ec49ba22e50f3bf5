/*
 * Requests, shows and replaces four kinds of ads through one AdProvider. Init starts the provider,
 * whose callback makes the first requests; after that the ads' handlers drive the cycle, since
 * closing a full-screen ad asks for the next one. Update has to run once a frame, because it makes
 * the provider deliver those events. ShowFull and ShowVideo keep the game's callback until the ad
 * closes. IsOpenApp, set when other ads open, tells the foreground handler to skip one app-open
 * ad.
 */
#include "services/admob_manager.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "services/api.h"

namespace tess {

namespace {

std::string WithReason(const std::string& line, const std::string& message) {
    return message.empty() ? line : line + ": " + message;
}

std::string Pixels(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace

// Call it before Init, which starts whatever provider is set. Only pointers are kept, so the
// provider and the clock must outlive their use here.
void AdmobManager::UseProvider(AdProvider* provider, const ServiceClock& clock) {
    provider_ = provider;
    clock_ = &clock;
}

void AdmobManager::Init(const AdmobInfor& infor) {
    _infor = infor;
    if (clock_ == nullptr) clock_ = &GameServiceClock::Shared();
    // Without a provider initialised_ stays false: nothing is requested, and ShowFull and
    // ShowVideo run their callbacks at once.
    if (provider_ == nullptr) return;
    // The provider may finish starting after OnDestroy has reset alive_; the expired pointer then
    // stops the callback from touching this object.
    std::weak_ptr<bool> alive = alive_;
    provider_->Initialize([this, alive] {
        if (!alive.expired()) OnInitialized();
    });
}

void AdmobManager::OnInitialized() {
    if (initialised_) return;
    initialised_ = true;
    LogLine("Ads: app id " + _infor.AdmobAppId);
    if (_infor.IsUseBanner) RequestBanner();
    if (_infor.IsUseFull) RequestFull();
    if (_infor.IsUseVideo) {
        // The rewarded ad is one object, loaded again for each showing, while an interstitial is
        // created anew by each request.
        RewardBasedVideo = provider_->CreateRewarded(_infor.AdmobVideoId, RewardedHandlers());
        RequestVideo();
    }
    if (_infor.IsUseOpenApp) {
        LoadOpenAd();
        // The listener reports whether the app paused, so the flag is inverted to mean foreground.
        appState_ = AppLifecycle::Listen([this](bool paused) { OnAppStateChanged(!paused); });
    }
}

void AdmobManager::RequestBanner() {
    BannerView.reset();
    const Screen& screen = Engine::Get().screen;
    // An empty safe area falls back to the whole screen width.
    const float pixels = screen.safeArea.width > 0 ? screen.safeArea.width : static_cast<float>(screen.width);
    const float scale = provider_->DeviceScale();
    // The provider wants points, not pixels: 1080 pixels at a scale of 2.5 ask for 432. A scale of
    // zero or less leaves the pixel count unchanged, which avoids the division.
    const int width = static_cast<int>(scale > 0 ? pixels / scale : pixels);
    LogLine("requesting width: " + std::to_string(width));

    AdHandlers handlers;
    handlers.loaded = [this] {
        LogLine("HandleAdLoaded event received");
        if (BannerView != nullptr) {
            LogLine("Ad Height: " + Pixels(BannerView->HeightPixels()) +
                    ", width: " + Pixels(BannerView->WidthPixels()));
        }
        IsLoadedBanner = true;
    };
    handlers.failedToLoad = [this](const std::string& message) {
        LogLine("HandleFailedToReceiveAd event received with message: " + message);
        IsLoadedBanner = false;
    };
    handlers.opening = [] {
        // The player is leaving through the ad, so the next return to the foreground should not
        // bring up an app-open ad.
        IsOpenApp = true;
        LogLine("HandleAdOpened event received");
    };
    handlers.closed = [] { LogLine("HandleAdClosed event received"); };
    handlers.paid = [this](const AdValue& value) { QueuePaid(AdKind::Banner, value); };
    BannerView = provider_->CreateBanner({_infor.AdmobBannerId, width, _infor.bannerPosition}, handlers);
    // There is no retry after a failed banner load.
    if (BannerView != nullptr) BannerView->Load();
}

void AdmobManager::RequestFull() {
    // Allows one request at a time. The handlers clear the flag when the load ends either way.
    if (IsFullRequesting || !initialised_) return;
    IsFullRequesting = true;
    Interstitial.reset();

    AdHandlers handlers;
    handlers.loaded = [this] {
        IsFullRequesting = false;
        LogLine("Full Loaded");
    };
    // After a failed load nothing retries until the next ShowFull.
    handlers.failedToLoad = [this](const std::string& message) {
        IsFullRequesting = false;
        LogLine(WithReason("Full Failed", message));
    };
    handlers.closed = [this] {
        // The exchange empties the stored callback, so it runs once even if another event follows,
        // and it runs a frame later, outside the ad's own event.
        RunNextFrame(std::exchange(_onFullClosed, nullptr));
        LogLine("Full Closed");
        // Has to be cleared before RequestFull, which returns at once while it is set.
        IsFullRequesting = false;
        RequestFull();
    };
    // An interstitial that cannot show must still let the game go on: its callback runs as
    // after a close, and the next one is requested.
    handlers.failedToShow = [this](const std::string& message) {
        RunNextFrame(std::exchange(_onFullClosed, nullptr));
        LogLine(WithReason("Full Failed To Show", message));
        IsFullRequesting = false;
        RequestFull();
    };
    handlers.opening = [] {
        IsOpenApp = true;
        if (API::Instance != nullptr) API::Instance->LogShow_10Ads_Full();
    };
    handlers.paid = [this](const AdValue& value) { QueuePaid(AdKind::Full, value); };
    Interstitial = provider_->CreateInterstitial(_infor.AdmobFullId, handlers);
    if (Interstitial != nullptr) {
        Interstitial->Load();
    } else {
        // With no ad object there is no handler to clear the flag, and it would block later
        // requests.
        IsFullRequesting = false;
    }
}

// The opening handler sets _isRewarded and the closed handler consumes it, so the callback stored
// by ShowVideo runs at most once per showing.
AdHandlers AdmobManager::RewardedHandlers() {
    AdHandlers handlers;
    handlers.failedToLoad = [this](const std::string& message) {
        IsVideoRequesting = false;
        LogLine(WithReason("Video Failed", message));
    };
    handlers.closed = [this] {
        // The reward follows an ad that opened and then closed, watched to the end or not.
        if (_isRewarded) {
            RunNextFrame(std::exchange(_onVideoRewarded, nullptr));
            _isRewarded = false;
        }
        LogLine("Video Closed");
        IsVideoRequesting = false;
        RequestVideo();
    };
    handlers.loaded = [this] {
        IsVideoRequesting = false;
        LogLine("Video Loaded");
    };
    handlers.opening = [this] {
        IsOpenApp = true;
        _isRewarded = true;
        LogLine("Video Rewarded");
        if (API::Instance != nullptr) API::Instance->LogShow_10Ads_Rewarded();
    };
    // A rewarded ad that fails on screen runs nothing: its callback stays stored until the next
    // ShowVideo replaces or clears it.
    handlers.failedToShow = [](const std::string& message) {
        LogLine(WithReason("Video Failed To Show", message));
    };
    handlers.paid = [this](const AdValue& value) { QueuePaid(AdKind::Rewarded, value); };
    return handlers;
}

void AdmobManager::RequestVideo() {
    if (IsVideoRequesting || RewardBasedVideo == nullptr) return;
    IsVideoRequesting = true;
    RewardBasedVideo->Load();
}

void AdmobManager::ShowBanner() {
    if (BannerView != nullptr) BannerView->Show();
}

void AdmobManager::HideBanner() {
    if (BannerView != nullptr) BannerView->Hide();
}

float AdmobManager::BannerHeight() const {
    return BannerView != nullptr ? BannerView->HeightPixels() : 0.0f;
}

// The callback runs either way: a frame after the ad closes, or at once, before this returns, when
// no ad is ready. The second path also requests an ad for next time.
void AdmobManager::ShowFull(std::function<void()> closedCallback) {
    if (Interstitial != nullptr && Interstitial->IsLoaded()) {
        _onFullClosed = std::move(closedCallback);
        Interstitial->Show();
        return;
    }
    // Cleared before the callback runs, so that a callback offering the next ad keeps its own.
    _onFullClosed = nullptr;
    if (closedCallback) closedCallback();
    RequestFull();
}

// Works as ShowFull does: with no ad loaded, the reward callback runs immediately and a load is
// started for the next call.
void AdmobManager::ShowVideo(std::function<void()> rewardedCallback) {
    if (RewardBasedVideo != nullptr && RewardBasedVideo->IsLoaded()) {
        _onVideoRewarded = std::move(rewardedCallback);
        RewardBasedVideo->Show();
        return;
    }
    _onVideoRewarded = nullptr;
    if (rewardedCallback) rewardedCallback();
    RequestVideo();
}

// The new ad waits in loadingOpenAd_ and moves to ad only once loaded, so a non-null ad is one
// that finished loading.
void AdmobManager::LoadOpenAd() {
    if (!initialised_) return;
    AdHandlers handlers;
    handlers.loaded = [this] {
        ad = std::move(loadingOpenAd_);
        // The age checked by IsAdAvailable counts from the end of the load, not from the request.
        loadTime = clock_->Now();
    };
    // No retry: the next app-open ad is loaded only after one has been shown.
    handlers.failedToLoad = [this](const std::string& message) {
        LogLine("Failed to load the ad. (reason: " + message + ")");
        loadingOpenAd_.reset();
    };
    handlers.closed = [this] {
        LogLine("Closed app open ad");
        ad.reset();
        isShowingAd = false;
        LoadOpenAd();
    };
    handlers.failedToShow = [this](const std::string& message) {
        LogLine("Failed to present the ad (reason: " + message + ")");
        ad.reset();
        LoadOpenAd();
    };
    handlers.opening = [this] {
        LogLine("Displayed app open ad");
        isShowingAd = true;
    };
    handlers.impression = [] { LogLine("Recorded ad impression"); };
    handlers.paid = [this](const AdValue& value) { QueuePaid(AdKind::OpenApp, value); };
    loadingOpenAd_ = provider_->CreateAppOpen(_infor.AdmobOpenAppId, handlers);
    if (loadingOpenAd_ != nullptr) loadingOpenAd_->Load();
}

bool AdmobManager::IsAdAvailable() const {
    if (ad == nullptr) return false;
    const auto age = std::chrono::duration<double>(clock_->Now() - loadTime).count();
    return age < kAppOpenLifetimeSeconds;
}

void AdmobManager::ShowAdIfAvailable() {
    // An ad past its age is neither shown nor replaced.
    if (!IsAdAvailable() || isShowingAd) return;
    ad->Show();
}

void AdmobManager::OnAppStateChanged(bool foreground) {
    LogLine(std::string("App State is ") + (foreground ? "Foreground" : "Background"));
    if (!foreground) return;
    // Uses up the mark left by another ad: after an interstitial opens, the next return to the
    // foreground only clears it, and the one after that may show an app-open ad.
    if (IsOpenApp) {
        IsOpenApp = false;
        return;
    }
    ShowAdIfAvailable();
}

void AdmobManager::QueuePaid(AdKind kind, const AdValue& value) {
    paidReports_.emplace_back(kind, value);
}

void AdmobManager::Update() {
    std::vector<std::pair<AdKind, AdValue>> due;
    // Swapped out before the provider runs, so a value queued by its Update in one frame is
    // reported in the next. The swap also keeps the loop clear of changes to paidReports_.
    due.swap(paidReports_);
    if (provider_ != nullptr) provider_->Update();
    for (const auto& [kind, value] : due) {
        if (API::Instance != nullptr) API::Instance->LogPaidImpression(kind, value);
    }
}

void AdmobManager::RunNextFrame(std::function<void()> action) {
    if (action) StartRoutine(AfterOneFrame(std::move(action)));
}

Routine AdmobManager::AfterOneFrame(std::function<void()> action) {
    // The action is a by-value parameter, so it lives in the coroutine's frame across this wait.
    co_await NextFrame();
    action();
}

void AdmobManager::OnDestroy() {
    // Stopped first, so that no foreground event can ask for an ad while the ads are being
    // destroyed.
    appState_.Reset();
    alive_.reset();
    // The network outlives the manager: its objects go first, and with them their events.
    BannerView.reset();
    Interstitial.reset();
    RewardBasedVideo.reset();
    ad.reset();
    loadingOpenAd_.reset();
}

}  // namespace tess
