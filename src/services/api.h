#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/component.h"
#include "services/api_data.h"

namespace tess {

class AdmobManager;

// One named parameter of an analytics event.
struct EventParameter {
    std::string name;
    std::variant<int, std::string> value;
};

// The service front: the one door through which the game reaches advertisements and
// analytics. A persistent singleton of the menu scene, created after GameManager and
// LoadingControl; the AdmobManager on the same object is its ads manager.
//
// This is the form for builds with no outside services (the desktop and the tests):
// nothing is ever sent over the network. Interstitials and rewarded ads run their callback
// at once, exactly once; the banner has no height; analytics stays off (its events are
// dropped) and the attribution events, which are sent whatever analytics does, become one
// log line each, holding only the event's own name and values. The preference counters
// that drive the milestone events are kept as on a phone, so a port that links the SDKs
// in only replaces the two sending functions.
class API : public Component {
public:
    static inline API* Instance = nullptr;
    // Seconds between two interstitial attempts.
    static constexpr double kFullInterval = 40;

    AdmobManager* Admob = nullptr;
    ApiData Data;
    // Real-clock seconds of the last interstitial attempt; a day before the start, so the
    // first one may show at once.
    double dateShowFull = 0;
    double currentDate = 0;
    bool fireBaseInitDone = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Advertisements.
    void ShowBanner();
    void HideBanner();
    // The banner's height in screen pixels, 0 while there is none.
    float GetBannerHeight() const;
    // Offers an interstitial; `closedCallback` (may be empty) runs exactly once, after the
    // ad or at once. At most one attempt per kFullInterval; on the desktop, never an ad.
    void ShowFull(std::function<void()> closedCallback);
    // Offers a rewarded ad; `rewardedCallback` runs once, after an opened ad or at once.
    void ShowVideo(std::function<void()> rewardedCallback);

    // Events of the game.
    void Log_Play_Classic();
    void Log_Play_Challenger();
    void LogEventComplete(int level);
    void LogShow_LevelUp_2() { LogShow_LevelUp(2); }
    void LogShow_LevelUp_4() { LogShow_LevelUp(4); }
    void LogShow_LevelUp_5() { LogShow_LevelUp(5); }
    void LogShow_LevelUp_6() { LogShow_LevelUp(6); }
    void LogShow_LevelUp_8() { LogShow_LevelUp(8); }
    void LogShow_LevelUp_9() { LogShow_LevelUp(9); }
    void LogShow_LevelUp_10() { LogShow_LevelUp(10); }
    void LogShow_LevelUp_12() { LogShow_LevelUp(12); }
    // Counters kept in the preferences, each sending its milestone event once.
    void LogShow_10Ads_Full();
    void LogShow_10Ads_Rewarded();
    void LogOpenApp();
    // `seconds` of accumulated play (the name is the event's); milestones at 8, 10, 15, 30 min.
    void Log_D0_Time_Minutes(int seconds);

private:
    void StartAnalytics();
    void LogShow_LevelUp(int level);
    void Milestone(const std::string& key);
    // Analytics: dropped unless the analytics service is ready.
    void SendAnalytics(const std::string& name, const std::vector<EventParameter>& parameters);
    // Attribution: always sent; here, a log line.
    void SendAttribution(const std::string& name, const std::map<std::string, std::string>& values);
};

// For callers that may run without the menu (the play scene in tests and tools): offers an
// interstitial through the API, or runs the callback at once when there is none.
void ShowFullOrContinue(std::function<void()> closedCallback);

}  // namespace tess
