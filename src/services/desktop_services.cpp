#include "services/desktop_services.h"

#include "engine/memory_preferences.h"

namespace tess {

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
    host.analytics = events_.get();
    host.attribution = events_.get();
    host.games = &games_;
    host.clock = &clock_;
    return host;
}

}  // namespace tess
