#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/memory_preferences.h"
#include "services/analytics.h"
#include "services/house_ads.h"
#include "services/local_games_service.h"
#include "services/service_host.h"
#include "services/service_setup.h"

namespace tess {

// The clock of a replayed session: intervals on the engine's real clock, as the desktop's, and
// the date the recording started on moved on by that clock, so a replay sees the same ages of
// ads and the same score dates whenever it runs.
class ReplayServiceClock : public ServiceClock {
public:
    explicit ReplayServiceClock(Date start) : start_(start) {}
    double MonotonicSeconds() const override;
    Date Now() const override;

private:
    Date start_;
};

// Analytics that keeps its events in memory: the desktop's event log as the game sees it (its
// start-up check passes) with nothing written to a file.
class EventMemory : public AnalyticsService, public AttributionService {
public:
    void CheckDependencies(std::function<void(bool available, const std::string& status)> done) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    // The names of the analytics events sent, in order.
    const std::vector<std::string>& Events() const { return events_; }

private:
    std::vector<std::string> events_;
};

// The services of a recorded session set up again headless, for its replay: the same house
// ads, analytics that answers as the event log did, and the local leaderboard on a store in
// memory filled as the session's was at its start. Nothing of the player's files is opened.
// Create it before the engine and keep it until the engine has gone.
class ReplayServices {
public:
    explicit ReplayServices(const ServiceSetup& setup);

    ServiceHost Host();
    HouseAdProvider* Ads() { return ads_.get(); }
    const EventMemory* Analytics() const { return analytics_.get(); }
    const MemoryPreferences& LeaderboardStore() const { return leaderboardStore_; }

private:
    ReplayServiceClock clock_;
    MemoryPreferences leaderboardStore_;
    std::unique_ptr<HouseAdProvider> ads_;
    std::unique_ptr<EventMemory> analytics_;
    std::unique_ptr<LocalGamesService> games_;
};

}  // namespace tess
