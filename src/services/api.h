#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app_lifecycle.h"
#include "engine/component.h"
#include "services/ad_provider.h"
#include "services/analytics.h"
#include "services/api_data.h"
#include "services/service_clock.h"

namespace tess {

class AdmobManager;

// The service front: the one door through which the game reaches advertisements, analytics
// and attribution. A persistent singleton of the menu scene; the AdmobManager on the same
// object is its ads manager. It takes its outside services from the host (Services()) when
// it is created, measures the time the app is played and sends the game's events.
//
// Guarantees: every callback given to ShowFull and ShowVideo runs exactly once; at most one
// interstitial is attempted per kFullInterval seconds of the monotonic clock, counted from the
// last attempt (the first may come at once); analytics events are sent only once the analytics
// service has passed its start-up check, attribution events always; nothing is sent when the
// host has no such service or the player turned it off (kAnalyticsOffPreference). Counters and
// milestone flags live in the preferences and are never reset.
//
// Play time is the app's foreground time on the monotonic clock, stored in the preferences at
// every pause and resume (AppLifecycle), so neither time away nor a restart loses or adds any.
class API : public Component {
public:
    static inline thread_local API* Instance = nullptr;
    // Seconds between two interstitial attempts.
    static constexpr double kFullInterval = 40;
    // Play time is tracked for the first day of play only.
    static constexpr int kPlayTimeLimitSeconds = 24 * 60 * 60;
    // Preferences the player may set to 1 to turn advertisements or the event log off.
    static constexpr const char* kAdsOffPreference = "adsOff";
    static constexpr const char* kAnalyticsOffPreference = "analyticsOff";
    static constexpr const char* kPlayTimePreference = "D0_Time_Minutes";
    static constexpr const char* kAppStartsPreference = "Play_App_Times";
    // The analytics service's own sign-in event, sent as analytics starts.
    static constexpr const char* kSignInEvent = "login";
    static constexpr const char* kAvailableStatus = "Available";
    static constexpr const char* kUnavailableStatus = "UnavailableOther";

    // The analytics service's start-up status; unavailable until its check has answered.
    std::string dependencyStatus = kUnavailableStatus;
    AdmobManager* Admob = nullptr;
    ApiData Data = DefaultApiData();
    // Monotonic seconds of the last interstitial attempt: a day before the start, so that the
    // first one may show at once.
    double dateShowFull = 0;
    // Monotonic seconds where the play time not yet stored began.
    double currentDate = 0;
    bool fireBaseInitDone = false;
    // Foreground play in whole seconds, as last computed.
    int timeGamePlay = 0;

    void Awake() override;
    void Start() override;
    // Adds the frame's play time and sends the play-time milestones it reaches.
    void Update() override;
    void OnDestroy() override;

    // Advertisements.
    void ShowBanner();
    void HideBanner();
    // The banner's height in screen pixels, 0 while there is none.
    float GetBannerHeight() const;
    // Offers an interstitial; `closedCallback` (may be empty) runs exactly once, after the ad or
    // at once.
    void ShowFull(std::function<void()> closedCallback);
    // Offers a rewarded ad; `rewardedCallback` runs once, after an opened ad closes or at once.
    void ShowVideo(std::function<void()> rewardedCallback);

    // Events of the game.
    void Log_Play_Classic();
    void Log_Play_Challenger();
    // The win popup shows level `level` (already the next level's number).
    void LogEventComplete(int level);
    // A Challenge level was won and the level advanced to `level`: sent even while analytics is
    // not ready, as the play controller sends it itself.
    void LogLevelPlay(int level);
    void LogEventOpenFromNotification(const std::string& chanel);
    void LogEventReplay(int level, int hint);
    void LogShow_PurchaseIAP(int level);
    void LogShow_LevelUp_2() { LogShow_LevelUp(2); }
    void LogShow_LevelUp_4() { LogShow_LevelUp(4); }
    void LogShow_LevelUp_5() { LogShow_LevelUp(5); }
    void LogShow_LevelUp_6() { LogShow_LevelUp(6); }
    void LogShow_LevelUp_8() { LogShow_LevelUp(8); }
    void LogShow_LevelUp_9() { LogShow_LevelUp(9); }
    void LogShow_LevelUp_10() { LogShow_LevelUp(10); }
    void LogShow_LevelUp_12() { LogShow_LevelUp(12); }
    void LogShow_LevelUp_20() { LogShow_LevelUp(20); }
    // The level-up event of the win popup's next button for new level `level`, if it has one.
    void LogLevelUpFor(int level);
    // Counters kept in the preferences, each sending its milestone event once.
    void LogShow_10Ads_Full();
    void LogShow_10Ads_Rewarded();
    void LogOpenApp();
    // `seconds` of accumulated play (the name is the event's); milestones at 8, 10, 15, 30 min.
    void Log_D0_Time_Minutes(int seconds);
    // An ad's paid event, reported when analytics is ready.
    void LogPaidImpression(AdKind kind, const AdValue& value);

    // Whether a well-known public host name resolves; blocks until the lookup ends.
    static bool IsConnectedToInternet();

    // The app left the foreground (`paused`) or came back: the play time so far is stored.
    void OnApplicationPause(bool paused);

private:
    void StartAnalytics();
    void OnDependencyCheck(bool available, const std::string& status);
    void LogShow_LevelUp(int level);
    void Milestone(const std::string& key);
    // Analytics: dropped unless the analytics service is ready.
    void SendAnalytics(const std::string& name, const std::vector<EventParameter>& parameters);
    // Attribution: always sent when there is an attribution service.
    void SendAttribution(const std::string& name, const std::map<std::string, std::string>& values);

    AnalyticsService* analytics_ = nullptr;
    AttributionService* attribution_ = nullptr;
    const ServiceClock* clock_ = nullptr;
    // What the play time was last counted for: the whole seconds since `currentDate`, that
    // start, and whether analytics was on (its milestones wait for it).
    int countedSeconds_ = -1;
    double countedFrom_ = 0;
    bool countedWithAnalytics_ = false;
    AppLifecycle::Subscription pause_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// For callers that may run without the menu (the play scene in tests and tools): offers an
// interstitial through the API, or runs the callback at once when there is none.
void ShowFullOrContinue(std::function<void()> closedCallback);
// The same for a rewarded ad.
void ShowVideoOrContinue(std::function<void()> rewardedCallback);

}  // namespace tess
