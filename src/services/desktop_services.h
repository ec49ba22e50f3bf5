#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/preferences.h"
#include "services/event_log.h"
#include "services/house_ads.h"
#include "services/local_games_service.h"
#include "services/service_host.h"
#include "services/service_setup.h"

namespace tess {

// The outside services of the desktop game, none of which leaves the machine: house ads, the
// event log in the player's data folder, and the local leaderboard in the store it is given (the
// desktop passes a preferences file beside the game's). Without a folder (a screenshot run, or a
// system that gives none) no event log is written. Create it before the app's engine and keep
// it until the engine has gone: the ads manager and the leaderboard manager hold on to it.
class DesktopServices {
public:
    DesktopServices(std::unique_ptr<Preferences> leaderboardStore,
                    std::optional<std::filesystem::path> dataFolder,
                    const ServiceClock& clock = GameServiceClock::Shared());

    ServiceHost Host();
    // These services as a recording writes them down, with the leaderboard's store as it is now
    // (listed by the caller, who knows what kind of store it is) and the date of the engine's
    // first frame, so a replay can set them up the same way.
    ServiceSetup Setup(ServiceSetup::Values leaderboardNow) const;
    const Preferences& LeaderboardStore() const { return *leaderboardStore_; }
    HouseAdProvider& Ads() { return ads_; }
    LocalGamesService& Games() { return games_; }

private:
    const ServiceClock& clock_;
    std::unique_ptr<Preferences> leaderboardStore_;
    std::unique_ptr<EventLog> events_;
    HouseAdProvider ads_;
    LocalGamesService games_;
};

}  // namespace tess
