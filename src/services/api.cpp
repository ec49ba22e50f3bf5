#include "services/api.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/persistent_singleton.h"
#include "services/admob_manager.h"

namespace tess {

void API::Awake() {
    if (!ClaimPersistentSingleton(Instance, this)) return;
    Engine& engine = Engine::Get();
    StartAnalytics();
    Admob = node().GetComponent<AdmobManager>();
    if (Admob == nullptr) Admob = &node().AddComponent<AdmobManager>();
    Admob->Init(ChooseAdmobInfor(Data, engine.Platform().PlatformKind()));
    currentDate = engine.time.realTime;
    dateShowFull = currentDate - 24 * 60 * 60;
}

void API::Start() {
    if (Instance != this) return;
    ShowBanner();
}

void API::OnDestroy() {
    if (Instance != this) return;
    Instance = nullptr;
    AdmobManager::IsOpenApp = false;
}

void API::StartAnalytics() {
    fireBaseInitDone = false;
    // No analytics service is linked into this build: its start-up check fails at once and
    // analytics stays off for the run, exactly as after a failed check on a phone.
    LogLine("Analytics is off: no analytics service in this build");
}

void API::ShowBanner() {
    if (Admob != nullptr) Admob->ShowBanner();
}

void API::HideBanner() {
    if (Admob != nullptr) Admob->HideBanner();
}

float API::GetBannerHeight() const {
    return Admob != nullptr && Admob->HasBanner() ? Admob->BannerHeight() : 0.0f;
}

void API::ShowFull(std::function<void()> closedCallback) {
    Engine& engine = Engine::Get();
    if (engine.Platform().PlatformKind() == "Desktop") {
        if (closedCallback) closedCallback();
        return;
    }
    const double now = engine.time.realTime;
    if (Admob != nullptr && now - dateShowFull >= kFullInterval) {
        // The interval restarts with every attempt, also when no ad turns out to be loaded.
        dateShowFull = now;
        Admob->ShowFull(std::move(closedCallback));
        return;
    }
    if (closedCallback) closedCallback();
}

void API::ShowVideo(std::function<void()> rewardedCallback) {
    if (Admob != nullptr && Engine::Get().Platform().PlatformKind() != "Desktop") {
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

void API::LogShow_LevelUp(int level) {
    const std::string name = "Level_Up_" + std::to_string(level);
    SendAnalytics(name, {{name, level}});
    SendAttribution(name, {{name, name}});
}

void API::LogShow_10Ads_Full() {
    Preferences& prefs = Engine::Get().Prefs();
    const int count = prefs.GetInt("10Ads_Ful", 0) + 1;
    prefs.SetInt("10Ads_Ful", count);
    if (count == 10) {
        SendAnalytics("Interstitial_10", {{"Interstitial_10", 10}});
        SendAttribution("Interstitial_10", {{"Interstitial_10", "10"}});
    }
}

void API::LogShow_10Ads_Rewarded() {
    Preferences& prefs = Engine::Get().Prefs();
    const int count = prefs.GetInt("Ads_Rewarded", 0) + 1;
    prefs.SetInt("Ads_Rewarded", count);
    for (const int milestone : {3, 5}) {
        if (count != milestone) continue;
        const std::string name = "Rewarded_" + std::to_string(milestone);
        SendAnalytics(name, {{name, milestone}});
        // The attribution event carries the count in its name too ("Rewarded_33").
        SendAttribution(name + std::to_string(milestone), {{name, std::to_string(milestone)}});
    }
}

void API::LogOpenApp() {
    const int starts = Engine::Get().Prefs().GetInt("Play_App_Times", 0);
    for (const int milestone : {3, 2}) {
        if (starts != milestone) continue;
        const std::string name = "Play_" + std::to_string(milestone) + "_Times";
        SendAnalytics(name, {{name, milestone}});
        SendAttribution(name, {{name, std::to_string(milestone)}});
    }
}

void API::Log_D0_Time_Minutes(int seconds) {
    if (seconds < 480 || !fireBaseInitDone) return;
    Milestone("D0_8_Minutes");
    if (seconds < 600) return;
    Milestone("D0_10_Minutes");
    if (seconds < 900) return;
    Milestone("D0_15_Minutes");
    if (seconds < 1800) return;
    Milestone("D0_30_Minutes");
}

void API::Milestone(const std::string& key) {
    Preferences& prefs = Engine::Get().Prefs();
    if (prefs.GetInt(key, 0) != 0) return;
    prefs.SetInt(key, 1);
    SendAnalytics(key, {{key, key}});
    SendAttribution(key, {{key, key}});
}

void API::SendAnalytics(const std::string& name, const std::vector<EventParameter>& parameters) {
    if (!fireBaseInitDone) return;
    std::string line = "Analytics event " + name;
    for (const auto& parameter : parameters) {
        line += " " + parameter.name + "=";
        if (const int* number = std::get_if<int>(&parameter.value)) {
            line += std::to_string(*number);
        } else {
            line += std::get<std::string>(parameter.value);
        }
    }
    LogLine(line);
}

void API::SendAttribution(const std::string& name, const std::map<std::string, std::string>& values) {
    std::string line = "Attribution event " + name;
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    LogLine(line);
}

void ShowFullOrContinue(std::function<void()> closedCallback) {
    if (API::Instance != nullptr) {
        API::Instance->ShowFull(std::move(closedCallback));
    } else if (closedCallback) {
        closedCallback();
    }
}

}  // namespace tess
