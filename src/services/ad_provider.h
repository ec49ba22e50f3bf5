#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/api_data.h"

namespace tess {

// The four kinds of advertisement, by the names the paid-impression report gives them.
enum class AdKind { Banner, Full, Rewarded, OpenApp };
const char* AdKindName(AdKind kind);

// How sure the network is of an impression's value.
enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };
const char* AdPrecisionName(AdPrecision precision);

// What one impression earned, as the network reports it.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
    AdPrecision precision = AdPrecision::Unknown;
    // The class name of the mediation adapter that served the ad.
    std::string network;
};

// What an ad object tells its owner. Any handler may be empty. They run on the main thread,
// from the provider's Update, never inside the call that caused them.
struct AdHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    // The ad now covers the game (for a banner: the player tapped it and is leaving).
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> impression;
    std::function<void(const AdValue& value)> paid;
};

// One ad object of the network: a banner, an interstitial, a rewarded ad or an app-open ad.
// Destroying it withdraws the ad, and none of its handlers runs afterwards.
class AdObject {
public:
    virtual ~AdObject() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Banners only: takes the banner off the screen until the next Show.
    virtual void Hide() {}
    // Banners only: the size on screen, in screen pixels, known from creation.
    virtual float HeightPixels() const { return 0; }
    virtual float WidthPixels() const { return 0; }
};

struct BannerRequest {
    std::string unitId;
    int widthPoints = 0;  // the width to fill, in density-independent points
    BannerPosition position = BannerPosition::Bottom;
};

// An advertisement network, as the ads manager uses it. A phone build fills it with the
// network's SDK; the desktop has the house ads (HouseAdProvider); tests script one.
class AdProvider {
public:
    virtual ~AdProvider() = default;
    // Starts the network; `done` runs once, on the main thread, when ads may be requested.
    virtual void Initialize(std::function<void()> done) = 0;
    // Screen pixels per density-independent point.
    virtual float DeviceScale() const = 0;
    virtual std::unique_ptr<AdObject> CreateBanner(const BannerRequest& request, AdHandlers handlers) = 0;
    virtual std::unique_ptr<AdObject> CreateInterstitial(const std::string& unitId, AdHandlers handlers) = 0;
    virtual std::unique_ptr<AdObject> CreateRewarded(const std::string& unitId, AdHandlers handlers) = 0;
    virtual std::unique_ptr<AdObject> CreateAppOpen(const std::string& unitId, AdHandlers handlers) = 0;
    // Once a frame on the main thread: what happened since the last frame reaches the handlers.
    virtual void Update() = 0;
};

// Holds an ad's events until the provider's next Update, as a network's SDK would deliver
// them. An event whose ad object has gone in the meantime is dropped.
class AdEventQueue {
public:
    void Post(const std::shared_ptr<const bool>& alive, std::function<void()> event) {
        events_.push_back({alive, std::move(event)});
    }
    // Runs what was posted before this call; what those events post waits for the next one.
    void Deliver() {
        std::vector<Event> due;
        due.swap(events_);
        for (Event& event : due) {
            if (!event.alive.expired() && event.run) event.run();
        }
    }
    bool Empty() const { return events_.empty(); }

private:
    struct Event {
        std::weak_ptr<const bool> alive;
        std::function<void()> run;
    };
    std::vector<Event> events_;
};

}  // namespace tess
