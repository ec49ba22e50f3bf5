#pragma once

#include <chrono>
#include <string>

namespace tess {

// The clock of the outside services: intervals on a clock that never jumps, and dates. Game
// code never reads the system's clocks itself; services are handed one of these, so a test
// can move time on without waiting for it.
class ServiceClock {
public:
    using Date = std::chrono::system_clock::time_point;

    virtual ~ServiceClock() = default;
    // Seconds that only ever grow and do not follow the date when it is changed: how long
    // since the last interstitial, how long an ad has been on screen, how long the app was played.
    virtual double MonotonicSeconds() const = 0;
    // The date and time now (UTC inside; shown in local time where the player reads it).
    virtual Date Now() const = 0;
};

// The app's clock: the engine's real (unscaled) clock for intervals, so time that the game
// does not run is not counted and tests advance it frame by frame, and the system's date.
class GameServiceClock : public ServiceClock {
public:
    double MonotonicSeconds() const override;
    Date Now() const override;

    // One shared instance for services that are handed no other clock.
    static const GameServiceClock& Shared();
};

// A clock that stands still until it is moved: for tests.
class ManualServiceClock : public ServiceClock {
public:
    double MonotonicSeconds() const override { return seconds; }
    Date Now() const override {
        return date + std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(seconds));
    }
    // Moves both clocks on by `delta` seconds.
    void Advance(double delta) { seconds += delta; }

    double seconds = 0;
    Date date{std::chrono::hours(24 * 365 * 54)};  // early 2024
};

// "2024-06-11T10:22:33Z": a date as the event log writes it.
std::string UtcText(ServiceClock::Date date);
// "2024-06-11 12:22:33": a date in the player's local time.
std::string LocalDateTimeText(ServiceClock::Date date);

}  // namespace tess
