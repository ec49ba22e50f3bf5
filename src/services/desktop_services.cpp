/*
 * Builds the desktop's services around one clock and hands out non-owning pointers to them, so
 * this object must outlive their users.
 */
#include "services/desktop_services.h"

#include <utility>

#include "engine/engine.h"
#include "engine/memory_preferences.h"

namespace tess {

// A missing store is replaced by one in memory, so games_ has a store to refer to. The store is
// declared before games_ and so exists first.
DesktopServices::DesktopServices(std::unique_ptr<Preferences> leaderboardStore,
                                 std::optional<std::filesystem::path> dataFolder, const ServiceClock& clock)
    : clock_(clock),
      leaderboardStore_(leaderboardStore != nullptr ? std::move(leaderboardStore)
                                                    : std::make_unique<MemoryPreferences>()),
      events_(dataFolder ? std::make_unique<EventLog>(*dataFolder, clock) : nullptr),
      ads_(clock),
      games_(*leaderboardStore_, clock) {}

ServiceHost DesktopServices::Host() {
    ServiceHost host;
    host.ads = &ads_;
    // One log serves both roles; without a data folder both pointers are null.
    host.analytics = events_.get();
    host.attribution = events_.get();
    host.games = &games_;
    host.clock = &clock_;
    return host;
}

ServiceSetup DesktopServices::Setup(ServiceSetup::Values leaderboardNow) const {
    ServiceSetup setup;
    setup.houseAds = true;
    setup.analytics = events_ != nullptr;
    setup.leaderboard = std::move(leaderboardNow);
    const Engine* engine = Engine::TryGet();
    const double since = engine != nullptr ? engine->time.realTime : 0.0;
    // Steps back by the engine's running time: at 12:00:30 with 30 seconds run, the date is
    // 12:00:00.
    setup.date = std::chrono::time_point_cast<ServiceClock::Date::duration>(
        clock_.Now() -
        std::chrono::duration_cast<ServiceClock::Date::duration>(std::chrono::duration<double>(since)));
    return setup;
}

}  // namespace tess
