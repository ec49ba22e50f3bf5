/*
 * Test doubles for the analytics, advertisement and games services, steered by the test instead of
 * a network. The analytics fake stores what it is sent, and the games fake refuses through the
 * callback within the call itself. Ads register with their provider on construction and hand Load
 * and Show back to it; it consults the script of their kind, changes its own state at once and
 * queues the ad's handlers. A test must therefore call Update before it expects a handler to have
 * run, while counts and IsShowing are current immediately.
 */
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ad_provider.h"
#include "services/analytics.h"
#include "services/games_service.h"
#include "services/service_host.h"

namespace tess::testing {

// Analytics and attribution that remember every event in order. The start-up check answers at
// once with `available`, or waits for Answer() when `answerLater` is set.
class RecordingAnalytics : public AnalyticsService, public AttributionService {
public:
    // LogEvent fills only parameters and TrackEvent only values; the other container stays empty.
    struct Event {
        std::string service;  // "analytics" or "attribution"
        std::string name;
        std::vector<EventParameter> parameters;
        std::map<std::string, std::string> values;
    };

    void CheckDependencies(std::function<void(bool, const std::string&)> done) override {
        // Stored first in both modes, so Answer is the single place that replies; a second check
        // before the reply replaces the first callback.
        pending_ = std::move(done);
        if (!answerLater) Answer();
    }
    void Answer() {
        // The exchange empties the slot before the call, so a second Answer does nothing, and a
        // callback that starts a new check does not lose what it has just stored.
        if (auto done = std::exchange(pending_, nullptr))
            done(available, available ? "Available" : "UnavailableOther");
    }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        events.push_back({"analytics", name, parameters, {}});
    }
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.push_back({"attribution", name, {}, values});
    }

    std::vector<std::string> Names(const std::string& service) const {
        std::vector<std::string> names;
        for (const Event& event : events) {
            if (event.service == service) names.push_back(event.name);
        }
        return names;
    }
    int Count(const std::string& service, const std::string& name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& event) {
            return event.service == service && event.name == name;
        }));
    }
    // Searches from the newest event backwards. The pointer leads into the events vector, so
    // recording another event may invalidate it.
    const Event* Last(const std::string& service, const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->service == service && it->name == name) return &*it;
        }
        return nullptr;
    }

    bool available = true;
    bool answerLater = false;
    std::vector<Event> events;

private:
    std::function<void(bool, const std::string&)> pending_;
};

// An advertisement network whose every answer a test chooses: each kind fills or fails to load
// (or never answers), opens or fails to show, and is closed by the test (Close) or at once
// after it opened ("closed early"). Events reach the handlers at the next Update, as a real
// network's would. Declare it before the app whose ads manager uses it.
class ScriptedAdProvider : public AdProvider {
public:
    enum class Fill { Fills, FailsToLoad, NeverAnswers };
    enum class Show { Opens, FailsToShow };
    struct Script {
        Fill fill = Fill::Fills;
        Show show = Show::Opens;
        bool closedEarly = false;
        std::optional<AdValue> paid;  // reported after each opening
    };

    // The reference is to the live script, read at each Load and Show, so a change between the two
    // still affects the show of an ad already loaded.
    Script& For(AdKind kind) { return scripts_[Index(kind)]; }
    void ScriptAll(const Script& script) { scripts_.fill(script); }

    void Initialize(std::function<void()> done) override {
        initialize_ = std::move(done);
        if (initializeAtOnce) CompleteInitialize();
    }
    void CompleteInitialize() {
        if (auto done = std::exchange(initialize_, nullptr)) done();
    }
    float DeviceScale() const override { return deviceScale; }
    std::unique_ptr<AdObject> CreateBanner(const BannerRequest& request, AdHandlers handlers) override {
        lastBanner = request;
        return Create(AdKind::Banner, std::move(handlers));
    }
    std::unique_ptr<AdObject> CreateInterstitial(const std::string&, AdHandlers handlers) override {
        return Create(AdKind::Full, std::move(handlers));
    }
    std::unique_ptr<AdObject> CreateRewarded(const std::string&, AdHandlers handlers) override {
        return Create(AdKind::Rewarded, std::move(handlers));
    }
    std::unique_ptr<AdObject> CreateAppOpen(const std::string&, AdHandlers handlers) override {
        return Create(AdKind::OpenApp, std::move(handlers));
    }
    void Update() override { events_.Deliver(); }

    // What is on screen of that kind, closed as the player would.
    bool IsShowing(AdKind kind) const { return showing_[Index(kind)] != nullptr; }
    // The slot is emptied at once, but the closed handler waits for Update; with nothing open, or
    // on a second Close, nothing is posted.
    void Close(AdKind kind) {
        if (Ad* ad = std::exchange(showing_[Index(kind)], nullptr)) Post(*ad, ad->handlers.closed);
    }
    // The open ad fails while on screen, as a player's device may make it.
    void FailOnScreen(AdKind kind, const std::string& message = "the ad crashed") {
        if (Ad* ad = std::exchange(showing_[Index(kind)], nullptr))
            PostMessage(*ad, ad->handlers.failedToShow, message);
    }
    // A banner tap, which sends the player out.
    void TapBanner() {
        for (Ad* ad : ads_) {
            if (ad->kind == AdKind::Banner) Post(*ad, ad->handlers.opening);
        }
    }
    void ResetCounts() {
        loads_ = {};
        shows_ = {};
    }
    int Loads(AdKind kind) const { return loads_[Index(kind)]; }
    int Shows(AdKind kind) const { return shows_[Index(kind)]; }
    // Counts the ads of that kind alive now, not those ever created: create two, destroy one, and
    // it gives 1.
    int Objects(AdKind kind) const {
        return static_cast<int>(
            std::count_if(ads_.begin(), ads_.end(), [kind](const Ad* ad) { return ad->kind == kind; }));
    }

    bool initializeAtOnce = true;
    float deviceScale = 2.0f;
    float bannerPoints = 50;
    std::optional<BannerRequest> lastBanner;

private:
    // The caller owns the ad through the returned unique_ptr, while the provider keeps raw
    // pointers to it in ads_ and showing_. The provider must outlive its ads, since their
    // destructor touches both.
    class Ad : public AdObject {
    public:
        Ad(ScriptedAdProvider& provider, AdKind kind, AdHandlers handlers)
            : kind(kind), handlers(std::move(handlers)), provider_(provider) {
            provider_.ads_.push_back(this);
        }
        ~Ad() override {
            auto& ads = provider_.ads_;
            ads.erase(std::remove(ads.begin(), ads.end(), this), ads.end());
            // Without this, an ad destroyed while open would leave a dangling pointer for a later
            // Close to follow.
            for (Ad*& showing : provider_.showing_) {
                if (showing == this) showing = nullptr;
            }
        }
        void Load() override { provider_.LoadAd(*this); }
        bool IsLoaded() const override { return loaded; }
        void Show() override { provider_.ShowAd(*this); }
        // With the defaults a banner is 50 * 2.0 = 100 pixels high and 320 * 2.0 = 640 wide; other
        // kinds report 0.
        float HeightPixels() const override {
            return kind == AdKind::Banner ? provider_.bannerPoints * provider_.deviceScale : 0.0f;
        }
        float WidthPixels() const override {
            return kind == AdKind::Banner ? 320 * provider_.deviceScale : 0.0f;
        }

        const AdKind kind;
        const AdHandlers handlers;
        bool loaded = false;
        // Passed along with each event posted for this ad, to tie the event to the ad's lifetime;
        // the ad's own hold on it ends with the ad.
        const std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);

    private:
        ScriptedAdProvider& provider_;
    };

    // The arrays per kind have four entries, so a kind's numeric value must stay below 4; a
    // further kind needs them enlarged.
    static size_t Index(AdKind kind) { return static_cast<size_t>(kind); }
    std::unique_ptr<AdObject> Create(AdKind kind, AdHandlers handlers) {
        return std::make_unique<Ad>(*this, kind, std::move(handlers));
    }
    void Post(const Ad& ad, const std::function<void()>& handler) {
        if (handler) events_.Post(ad.alive, handler);
    }
    void PostMessage(const Ad& ad, const std::function<void(const std::string&)>& handler,
                     const std::string& text) {
        // The lambda keeps its own copies, because it runs after this call has returned, when the
        // text argument may be gone.
        if (handler) events_.Post(ad.alive, [handler, text] { handler(text); });
    }
    void LoadAd(Ad& ad) {
        ++loads_[Index(ad.kind)];
        switch (For(ad.kind).fill) {
            case Fill::Fills:
                ad.loaded = true;
                Post(ad, ad.handlers.loaded);
                break;
            case Fill::FailsToLoad:
                PostMessage(ad, ad.handlers.failedToLoad, "no fill");
                break;
            case Fill::NeverAnswers:
                break;
        }
    }
    void ShowAd(Ad& ad) {
        ++shows_[Index(ad.kind)];
        // A banner's Show is only tallied: it takes no showing slot, and the show, closedEarly and
        // paid settings of its script have no effect.
        if (ad.kind == AdKind::Banner) return;
        const Script& script = For(ad.kind);
        if (script.show == Show::FailsToShow) {
            PostMessage(ad, ad.handlers.failedToShow, "cannot show");
            return;
        }
        // Opening uses up the load, so IsLoaded stays false until a later Load fills.
        ad.loaded = false;
        Post(ad, ad.handlers.opening);
        Post(ad, ad.handlers.impression);
        if (script.paid) {
            // The amount is copied now, so changing the script before Update does not alter what
            // this opening pays.
            const AdValue value = *script.paid;
            const auto paid = ad.handlers.paid;
            if (paid) events_.Post(ad.alive, [paid, value] { paid(value); });
        }
        // The closed event is posted after opening, impression and paid, and the slot is left
        // alone, so IsShowing does not turn true for this ad.
        if (script.closedEarly) {
            Post(ad, ad.handlers.closed);
        } else {
            showing_[Index(ad.kind)] = &ad;
        }
    }

    std::array<Script, 4> scripts_{};
    std::array<int, 4> loads_{};
    std::array<int, 4> shows_{};
    std::array<Ad*, 4> showing_{};
    std::vector<Ad*> ads_;
    std::function<void()> initialize_;
    AdEventQueue events_;
};

// A games service that refuses every sign-in, as one without a network does.
class OfflineGamesService : public GamesService {
public:
    // The attempt is counted even when no callback is given.
    void SignIn(SignInDone done) override {
        ++signIns;
        if (done) done(false, "no network");
    }
    void SignOut() override {}
    bool IsSignedIn() const override { return false; }
    void ReportScore(const std::string&, int64_t, std::function<void(bool)> done) override {
        if (done) done(false);
    }
    void LoadScores(const std::string&, const ScoreQuery&,
                    std::function<void(const ScorePage&)> done) override {
        if (done) done(ScorePage{"not signed in", std::nullopt, {}});
    }
    void ShowLeaderboard() override { ++screens; }

    int signIns = 0;
    int screens = 0;
};

}  // namespace tess::testing
