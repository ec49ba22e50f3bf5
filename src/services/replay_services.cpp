/*
 * Sets up a recorded session's services again: the constructor builds those that the setup
 * switches on, and Host() lends them out as raw pointers. The ads and the leaderboard share
 * clock_, so both see the recorded date. The host owns nothing, so this object must outlive its
 * use.
 */
#include "services/replay_services.h"

namespace tess {

double ReplayServiceClock::MonotonicSeconds() const {
    return GameServiceClock::Shared().MonotonicSeconds();
}

ServiceClock::Date ReplayServiceClock::Now() const {
    // From a start of 22:30:00, 90 seconds on the engine's clock give 22:31:30; without an engine
    // the date stays at the start.
    return start_ +
           std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(MonotonicSeconds()));
}

void EventMemory::CheckDependencies(std::function<void(bool available, const std::string& status)> done) {
    if (done) done(true, "Available");
}

void EventMemory::LogEvent(const std::string& name, const std::vector<EventParameter>&) {
    events_.push_back(name);
}

void EventMemory::TrackEvent(const std::string&, const std::map<std::string, std::string>&) {}

ReplayServices::ReplayServices(const ServiceSetup& setup) : clock_(setup.date) {
    if (setup.houseAds) ads_ = std::make_unique<HouseAdProvider>(clock_);
    if (setup.analytics) analytics_ = std::make_unique<EventMemory>();
    if (setup.leaderboard) {
        for (const auto& [key, value] : *setup.leaderboard) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                leaderboardStore_.SetString(key, *text);
            } else {
                leaderboardStore_.SetInt(key, std::get<int>(value));
            }
        }
        // Built after the store is filled, so it finds the recorded values from its construction
        // on.
        games_ = std::make_unique<LocalGamesService>(leaderboardStore_, clock_);
    }
}

ServiceHost ReplayServices::Host() {
    ServiceHost host;
    host.ads = ads_.get();
    host.analytics = analytics_.get();
    // One EventMemory answers for both roles; without analytics both pointers are null.
    host.attribution = analytics_.get();
    host.games = games_.get();
    host.clock = &clock_;
    return host;
}

}  // namespace tess
