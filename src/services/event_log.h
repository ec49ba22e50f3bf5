#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/analytics.h"
#include "services/service_clock.h"

namespace tess {

// The desktop's analytics and attribution: every event becomes one line of JSON in a log file
// in the player's data folder, and nothing leaves the machine.
//
//   {"time":"2024-06-11T10:22:33Z","service":"analytics","event":"Level_Complete","parameters":{"level":3}}
//   {"time":"2024-06-11T10:22:33Z","service":"attribution","event":"Level_Complete","values":{"level":"3"}}
//
// Parameters keep the order they were given in. The file is rotated before it would grow past
// kMaxFileBytes: "events.jsonl" is the newest, "events.1.jsonl" and "events.2.jsonl" the older
// ones, and the oldest is dropped, so at most kKeptFiles files are kept. A write that fails is
// logged (once until a write succeeds again) and the event is dropped; the game goes on.
class EventLog : public AnalyticsService, public AttributionService {
public:
    static constexpr const char* kFileStem = "events";
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    static constexpr int kKeptFiles = 3;

    EventLog(std::filesystem::path folder, const ServiceClock& clock);
    ~EventLog() override;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Available when the log file can be opened for writing.
    void CheckDependencies(std::function<void(bool available, const std::string& status)> done) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    // The file of this age: 0 the one being written, 1 the one before, and so on.
    std::filesystem::path FilePath(int age = 0) const;

private:
    void Append(const std::string& line);
    bool Open();
    void Close();
    void Rotate();
    void ReportFailure(const std::string& what, int error);

    std::filesystem::path folder_;
    const ServiceClock& clock_;
    int file_ = -1;
    std::uintmax_t size_ = 0;
    bool failing_ = false;
};

}  // namespace tess
