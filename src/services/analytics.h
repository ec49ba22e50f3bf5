#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tess {

// One named parameter of an analytics event: an integer or a text.
struct EventParameter {
    std::string name;
    std::variant<int64_t, std::string> value;
};

// The analytics service, as the service front uses it. A phone build fills it with the
// analytics SDK; the desktop writes the events to a log file on the player's machine
// (EventLog). Every call is made on the main thread.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // The start-up check: `done` learns whether the service may be used, and the status's name.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

// The attribution service: named events with a map of texts.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace tess
