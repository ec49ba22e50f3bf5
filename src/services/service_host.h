#pragma once

#include "services/service_clock.h"

namespace tess {

class AdProvider;
class AnalyticsService;
class AttributionService;
class GamesService;

// The outside services of this run of the app: the advertisement network, analytics and
// attribution, the games service and their clock. The host chooses them (the desktop program:
// house ads, an event log file and the local leaderboard; a test: scripted ones) before the
// first scene loads. A service left empty is one the build does not have: its calls then
// degrade as the game expects of an outside service that fails (an ad shows nothing and runs
// its callback, an event is dropped, a sign-in fails).
struct ServiceHost {
    AdProvider* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    AttributionService* attribution = nullptr;
    GamesService* games = nullptr;
    const ServiceClock* clock = nullptr;

    const ServiceClock& Clock() const { return clock != nullptr ? *clock : GameServiceClock::Shared(); }
};

// The services in use now: those of the innermost ScopedServiceHost, or none.
const ServiceHost& Services();

// Puts a set of services in use while it lives; the set before comes back after it.
class ScopedServiceHost {
public:
    explicit ScopedServiceHost(const ServiceHost& host);
    ~ScopedServiceHost();
    ScopedServiceHost(const ScopedServiceHost&) = delete;
    ScopedServiceHost& operator=(const ScopedServiceHost&) = delete;

private:
    ServiceHost previous_;
};

}  // namespace tess
