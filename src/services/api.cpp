/*
 * Runs the service front: Awake takes the services from the host, starts the analytics check and
 * hands the ad network to the AdmobManager, and Update then turns clock readings into play time.
 * The event methods mostly pass through SendAnalytics, which drops events until the check has
 * passed, and SendAttribution, which needs only a service. Counters and milestone flags sit in the
 * preferences, so they carry over between runs. Ad requests go on to the AdmobManager, and where
 * there is none the caller's callback runs at once, so the game can continue.
 */
#include "services/api.h"

#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/persistent_singleton.h"
#include "engine/saturating.h"
#include "services/admob_manager.h"
#include "services/connectivity.h"
#include "services/service_host.h"

namespace tess {

namespace {

// The levels whose arrival the win popup's next button reports.
constexpr std::array<int, 8> kLevelUpEvents = {2, 4, 5, 6, 8, 9, 10, 12};
// The play-time milestones, in seconds, each with its preference and event.
struct PlayMilestone {
    int seconds;
    // Serves as the preference that marks the milestone as sent and as the name of the event.
    const char* key;
};
// Must stay in ascending order: Log_D0_Time_Minutes stops at the first milestone not yet reached.
constexpr std::array<PlayMilestone, 4> kPlayMilestones = {
    {{480, "D0_8_Minutes"}, {600, "D0_10_Minutes"}, {900, "D0_15_Minutes"}, {1800, "D0_30_Minutes"}}};
// A host name that resolves wherever there is a network.
constexpr const char* kProbeHost = "dns.google";

}  // namespace

// An instance that fails to claim the singleton leaves here with nothing set up. The other methods
// therefore compare Instance with this, or test their pointers for null, before acting.
void API::Awake() {
    if (!ClaimPersistentSingleton(Instance, this)) return;
    Engine& engine = Engine::Get();
    const ServiceHost& host = Services();
    clock_ = &host.Clock();
    const bool eventsOff = engine.Prefs().GetInt(kAnalyticsOffPreference, 0) != 0;
    if (eventsOff) {
        LogLine(std::string("Analytics is off: the preference \"") + kAnalyticsOffPreference + "\" is set");
    } else {
        analytics_ = host.analytics;
        attribution_ = host.attribution;
        if (analytics_ == nullptr && attribution_ == nullptr)
            LogLine("Analytics: no analytics service in this build; events are dropped");
    }
    // The check may answer inside this call, as EventLog does, so analytics_ and attribution_ have
    // to be set by now.
    StartAnalytics();

    Admob = node().GetComponent<AdmobManager>();
    if (Admob == nullptr) Admob = &node().AddComponent<AdmobManager>();
    AdProvider* ads = host.ads;
    if (engine.Prefs().GetInt(kAdsOffPreference, 0) != 0) {
        ads = nullptr;
        LogLine(std::string("Ads: turned off by the preference \"") + kAdsOffPreference +
                "\"; every show runs its callback at once");
    } else if (ads == nullptr) {
        LogLine("Ads: no advertisement network in this build; every show runs its callback at once");
    }
    // The provider has to be in place before Init, which starts the network. A null provider is
    // passed on too, since the manager itself handles having no network.
    Admob->UseProvider(ads, *clock_);
    Admob->Init(ChooseAdmobInfor(Data, engine.Platform().PlatformKind()));

    currentDate = clock_->MonotonicSeconds();
    dateShowFull = currentDate - 24 * 60 * 60;
    // Until the first frame computes it, the play time is what was stored: a pause that comes
    // first stores it back unchanged.
    timeGamePlay = engine.Prefs().GetInt(kPlayTimePreference, 0);
    pause_ = AppLifecycle::Listen([this](bool paused) { OnApplicationPause(paused); });
}

void API::Start() {
    if (Instance != this) return;
    ShowBanner();
}

// Only the instance that holds the singleton cleans up; a rejected duplicate must not clear
// Instance or the shared flag. Resetting alive_ makes a dependency check that answers later find
// its weak pointer expired and leave this object alone.
void API::OnDestroy() {
    if (Instance != this) return;
    pause_.Reset();
    alive_.reset();
    Instance = nullptr;
    AdmobManager::IsOpenApp = false;
}

void API::StartAnalytics() {
    // Cleared before the check is started, because an answer given during the call sets it to
    // true.
    fireBaseInitDone = false;
    if (analytics_ == nullptr) return;
    // Sent straight to the service: SendAnalytics would drop it, as the check has not passed yet.
    analytics_->LogEvent(kSignInEvent, {});
    std::weak_ptr<bool> alive = alive_;
    analytics_->CheckDependencies([this, alive](bool available, const std::string& status) {
        if (!alive.expired()) OnDependencyCheck(available, status);
    });
}

void API::OnDependencyCheck(bool available, const std::string& status) {
    dependencyStatus = status;
    if (!available) {
        // Analytics stays off for this run; the check is not repeated.
        LogLine("Could not resolve all analytics dependencies: " + status);
        return;
    }
    // Set before LogOpenApp, whose analytics event would otherwise be dropped. A start is counted
    // only when the check passes: with 1 stored, this run stores 2 and sends Play_2_Times.
    fireBaseInitDone = true;
    Preferences& prefs = Engine::Get().Prefs();
    prefs.SetInt(kAppStartsPreference, SaturatingAdd(prefs.GetInt(kAppStartsPreference, 0), 1));
    LogOpenApp();
}

void API::Update() {
    if (Instance != this || AppLifecycle::IsPaused()) return;
    const double elapsed = std::max(0.0, clock_->MonotonicSeconds() - currentDate);
    // Clamped before the cast so that a very long run cannot overflow an int. The extra second
    // lets the total pass the limit, after which the check below stops the counting.
    const int seconds = static_cast<int>(std::min(elapsed, static_cast<double>(kPlayTimeLimitSeconds) + 1));
    // The count moves in whole seconds: a frame inside the second last counted, with the same
    // start and the same analytics state, has nothing to add, and skips the preference lookup.
    if (seconds == countedSeconds_ && currentDate == countedFrom_ &&
        fireBaseInitDone == countedWithAnalytics_)
        return;
    countedSeconds_ = seconds;
    countedFrom_ = currentDate;
    countedWithAnalytics_ = fireBaseInitDone;
    const int stored = Engine::Get().Prefs().GetInt(kPlayTimePreference, 0);
    if (stored > kPlayTimeLimitSeconds || timeGamePlay > kPlayTimeLimitSeconds) return;
    // Recomputed from the stored total each time rather than added up per frame: with 470 stored
    // and 10 seconds since currentDate it gives 480, which reaches the first milestone.
    timeGamePlay = stored + seconds;
    Log_D0_Time_Minutes(timeGamePlay);
}

// Storing the total and restarting currentDate belong together; otherwise Update would add the
// same seconds again on top of the new stored value. On resume the total is unchanged, as Update
// stands still while paused, and the new start leaves the time away uncounted.
void API::OnApplicationPause(bool paused) {
    (void)paused;  // both edges store the same way
    currentDate = clock_->MonotonicSeconds();
    Preferences& prefs = Engine::Get().Prefs();
    prefs.SetInt(kPlayTimePreference, timeGamePlay);
    prefs.Save();
}

void API::ShowBanner() {
    if (Admob != nullptr) Admob->ShowBanner();
}

void API::HideBanner() {
    if (Admob != nullptr) Admob->HideBanner();
}

float API::GetBannerHeight() const {
    return Admob != nullptr ? Admob->BannerHeight() : 0.0f;
}

void API::ShowFull(std::function<void()> closedCallback) {
    const double now = clock_ != nullptr ? clock_->MonotonicSeconds() : 0.0;
    // After an attempt at second 100, a call at 139 runs its callback at once without an ad, while
    // one at 140 is passed on.
    if (Admob != nullptr && now - dateShowFull >= kFullInterval) {
        // The interval restarts with every attempt, also when no ad turns out to be loaded.
        dateShowFull = now;
        Admob->ShowFull(std::move(closedCallback));
        return;
    }
    if (closedCallback) closedCallback();
}

void API::ShowVideo(std::function<void()> rewardedCallback) {
    // No limit on rewarded ads: the player asked for this one.
    if (Admob != nullptr) {
        Admob->ShowVideo(std::move(rewardedCallback));
        return;
    }
    if (rewardedCallback) rewardedCallback();
}

void API::Log_Play_Classic() {
    SendAnalytics("Classic", {{"Classic", 1}});
    SendAttribution("Classic", {{"Classic", "1"}});
}

void API::Log_Play_Challenger() {
    SendAnalytics("Challenge", {{"Challenge", 1}});
    SendAttribution("Challenge", {{"Challenge", "2"}});
}

void API::LogEventComplete(int level) {
    SendAnalytics("Level_Complete", {{"level", level}});
    SendAttribution("Level_Complete", {{"level", std::to_string(level)}});
}

void API::LogLevelPlay(int level) {
    // Bypasses SendAnalytics and its readiness check. The level goes out as text here, while
    // Level_Complete sends it to analytics as an integer.
    if (analytics_ != nullptr) analytics_->LogEvent("LevelPlay", {{"LevelPlay", std::to_string(level)}});
}

void API::LogEventOpenFromNotification(const std::string& chanel) {
    // Needs the clock set by Awake, because the time text is built before SendAnalytics decides
    // whether to send.
    SendAnalytics("Open_From_Notification", {{"chanel", chanel}, {"time", LocalDateTimeText(clock_->Now())}});
}

void API::LogEventReplay(int level, int hint) {
    SendAnalytics("Replay_Level", {{"level", level}, {"hint", hint}});
    SendAttribution("Replay_Level", {{"level", std::to_string(level)}});
}

void API::LogShow_PurchaseIAP(int level) {
    // Reports one more than the level passed in, so 4 is sent as 5. Widening to 64 bits first
    // keeps the addition from overflowing.
    SendAnalytics("Purchase_IAP", {{"level", static_cast<int64_t>(level) + 1}});
}

// For level 5 the event and its parameter are both named Level_Up_5; analytics gets the number 5
// as value, attribution the name again.
void API::LogShow_LevelUp(int level) {
    const std::string name = "Level_Up_" + std::to_string(level);
    SendAnalytics(name, {{name, level}});
    SendAttribution(name, {{name, name}});
}

// Levels not in the table, such as 3, 7 or 11, send nothing.
void API::LogLevelUpFor(int level) {
    for (const int reported : kLevelUpEvents) {
        if (reported == level) LogShow_LevelUp(level);
    }
}

void API::LogShow_10Ads_Full() {
    Preferences& prefs = Engine::Get().Prefs();
    // Held at the top rather than wrapping round to a negative count.
    const int count = SaturatingAdd(prefs.GetInt("10Ads_Ful", 0), 1);
    prefs.SetInt("10Ads_Ful", count);
    // Equality makes this fire once, on the tenth call. The count moves on even while analytics is
    // not ready, so that event is not sent later.
    if (count == 10) {
        SendAnalytics("Interstitial_10", {{"Interstitial_10", 10}});
        SendAttribution("Interstitial_10", {{"Interstitial_10", "10"}});
    }
}

void API::LogShow_10Ads_Rewarded() {
    Preferences& prefs = Engine::Get().Prefs();
    const int count = SaturatingAdd(prefs.GetInt("Ads_Rewarded", 0), 1);
    prefs.SetInt("Ads_Rewarded", count);
    for (const int milestone : {3, 5}) {
        if (count != milestone) continue;
        const std::string name = "Rewarded_" + std::to_string(milestone);
        SendAnalytics(name, {{name, milestone}});
        // The attribution event carries the count in its name too ("Rewarded_33").
        SendAttribution(name + std::to_string(milestone), {{name, std::to_string(milestone)}});
    }
}

// Only reads the start count, which OnDependencyCheck has just raised; calling it again in the
// same run would send the same milestone again.
void API::LogOpenApp() {
    const int starts = Engine::Get().Prefs().GetInt(kAppStartsPreference, 0);
    for (const int milestone : {3, 2}) {
        if (starts != milestone) continue;
        const std::string name = "Play_" + std::to_string(milestone) + "_Times";
        SendAnalytics(name, {{name, milestone}});
        SendAttribution(name, {{name, std::to_string(milestone)}});
    }
}

void API::Log_D0_Time_Minutes(int seconds) {
    // Leaving before any flag is set keeps the milestones pending until analytics is ready. It
    // holds back their attribution events as well.
    if (!fireBaseInitDone) return;
    for (const PlayMilestone& milestone : kPlayMilestones) {
        // A total that jumps past several milestones catches up in one call: 700 seconds handles
        // 480 and 600, then stops at 900.
        if (seconds < milestone.seconds) return;
        Milestone(milestone.key);
    }
}

void API::Milestone(const std::string& key) {
    Preferences& prefs = Engine::Get().Prefs();
    // Update calls this again for every milestone already passed, so the stored flag is what keeps
    // each event to a single sending.
    if (prefs.GetInt(key, 0) != 0) return;
    prefs.SetInt(key, 1);
    SendAnalytics(key, {{key, key}});
    SendAttribution(key, {{key, key}});
}

void API::LogPaidImpression(AdKind kind, const AdValue& value) {
    // The currency is not reported.
    SendAnalytics("paid_ad_impression", {{"valuemicros", value.valueMicros},
                                         {"precision", AdPrecisionName(value.precision)},
                                         {"adunitid", AdKindName(kind)},
                                         {"network", value.network}});
}

bool API::IsConnectedToInternet() {
    return CanResolveHost(kProbeHost);
}

void API::SendAnalytics(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (!fireBaseInitDone || analytics_ == nullptr) return;
    analytics_->LogEvent(name, parameters);
}

void API::SendAttribution(const std::string& name, const std::map<std::string, std::string>& values) {
    if (attribution_ != nullptr) attribution_->TrackEvent(name, values);
}

void ShowFullOrContinue(std::function<void()> closedCallback) {
    if (API::Instance != nullptr) {
        API::Instance->ShowFull(std::move(closedCallback));
    } else if (closedCallback) {
        closedCallback();
    }
}

void ShowVideoOrContinue(std::function<void()> rewardedCallback) {
    if (API::Instance != nullptr) {
        API::Instance->ShowVideo(std::move(rewardedCallback));
    } else if (rewardedCallback) {
        rewardedCallback();
    }
}

}  // namespace tess
