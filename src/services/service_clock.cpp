/*
 * Reads the app's clocks and writes dates as text, with Format doing the work for both text
 * functions. ParseUtcText compares its input with UtcText's output, so changing that pattern also
 * stops recorded dates from being read.
 */
#include "services/service_clock.h"

#include <ctime>

#include "engine/engine.h"

namespace tess {

namespace {

std::string Format(ServiceClock::Date date, bool utc, const char* pattern) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm parts{};
    const bool converted =
        utc ? gmtime_r(&seconds, &parts) != nullptr : localtime_r(&seconds, &parts) != nullptr;
    if (!converted) return "";
    // Both patterns give at most 20 characters for a four-digit year, so the text and its
    // terminator fit.
    char text[32];
    const size_t length = std::strftime(text, sizeof text, pattern, &parts);
    return std::string(text, length);
}

}  // namespace

double GameServiceClock::MonotonicSeconds() const {
    const Engine* engine = Engine::TryGet();
    return engine != nullptr ? engine->time.realTime : 0.0;
}

ServiceClock::Date GameServiceClock::Now() const {
    return std::chrono::system_clock::now();
}

const GameServiceClock& GameServiceClock::Shared() {
    static const GameServiceClock clock;
    return clock;
}

std::string UtcText(ServiceClock::Date date) {
    return Format(date, true, "%Y-%m-%dT%H:%M:%SZ");
}

std::string LocalDateTimeText(ServiceClock::Date date) {
    return Format(date, false, "%Y-%m-%d %H:%M:%S");
}

}  // namespace tess
