/*
 * Writes analytics and attribution events as JSON, one object per line, to a file in the given
 * folder. Both kinds of event pass through Append, which opens the file when needed, rotates it
 * when the next line would exceed the size limit, and then writes the line. The file stays open
 * between events, and size_ follows its length so that no call has to ask the system for it.
 * Failures cost events but are not passed on to the caller.
 */
#include "services/event_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

// Texts of the game are UTF-8; a stray byte is written as U+FFFD rather than refusing the line.
std::string Line(const nlohmann::ordered_json& entry) {
    return entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

EventLog::EventLog(fs::path folder, const ServiceClock& clock) : folder_(std::move(folder)), clock_(clock) {}

EventLog::~EventLog() {
    Close();
}

// Age 0 is the file being written, with no number in its name; age 1 ends in .1.jsonl, and higher
// ages are older.
fs::path EventLog::FilePath(int age) const {
    const std::string stem = kFileStem;
    return folder_ / (age == 0 ? stem + ".jsonl" : stem + "." + std::to_string(age) + ".jsonl");
}

void EventLog::CheckDependencies(std::function<void(bool available, const std::string& status)> done) {
    const bool available = Open();
    if (done) done(available, available ? "Available" : "UnavailableOther");
}

void EventLog::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    // Ordered JSON keeps the parameters in the order given; a repeated name overwrites the earlier
    // value.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const EventParameter& parameter : parameters) {
        if (const auto* number = std::get_if<int64_t>(&parameter.value)) {
            values[parameter.name] = *number;
        } else {
            values[parameter.name] = std::get<std::string>(parameter.value);
        }
    }
    nlohmann::ordered_json entry;
    entry["time"] = UtcText(clock_.Now());
    entry["service"] = "analytics";
    entry["event"] = name;
    entry["parameters"] = std::move(values);
    Append(Line(entry));
}

void EventLog::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json entry;
    entry["time"] = UtcText(clock_.Now());
    entry["service"] = "attribution";
    entry["event"] = name;
    entry["values"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) entry["values"][key] = value;
    Append(Line(entry));
}

bool EventLog::Open() {
    if (file_ >= 0) return true;
    std::error_code ignored;
    fs::create_directories(folder_, ignored);  // the open below reports what really failed
    const fs::path path = FilePath();
    file_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file_ < 0) {
        ReportFailure("opening " + path.string(), errno);
        return false;
    }
    struct stat status {};
    // Starts from the length already on disk, so lines from earlier runs count towards the
    // rotation limit.
    size_ = ::fstat(file_, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return true;
}

void EventLog::Close() {
    if (file_ >= 0) ::close(file_);
    file_ = -1;
    size_ = 0;
}

void EventLog::Rotate() {
    Close();
    std::error_code error;
    // Goes from the oldest to the newest so that each name is free before it is needed: with three
    // files kept, .1 moves to .2 first, then the current file to .1.
    for (int age = kKeptFiles - 1; age >= 1; --age) {
        const fs::path older = FilePath(age - 1);
        if (!fs::exists(older, error)) continue;
        fs::rename(older, FilePath(age), error);  // replaces the oldest, which is dropped
        if (error) LogLine("Event log not rotated: " + older.string() + ": " + error.message());
    }
}

void EventLog::Append(const std::string& line) {
    if (!Open()) return;
    // An empty file takes any line, even one longer than the limit, since rotating would not make
    // it fit.
    if (size_ > 0 && size_ + line.size() > kMaxFileBytes) {
        Rotate();
        if (!Open()) return;
    }
    size_t written = 0;
    // A write may take only part of the line, so the loop continues from the first byte not yet
    // written.
    while (written < line.size()) {
        const ssize_t count = ::write(file_, line.data() + written, line.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            ReportFailure("writing " + FilePath().string(), count < 0 ? errno : EIO);
            // Whatever part went out is counted, so that the rotation still comes on time.
            size_ += written;
            return;
        }
        written += static_cast<size_t>(count);
    }
    size_ += written;
    // A fully written line ends the failing state, so the next failure is reported again.
    failing_ = false;
}

void EventLog::ReportFailure(const std::string& what, int error) {
    // Reports only the first of a run of failures; otherwise every dropped event would add a line
    // to the log.
    if (failing_) return;
    failing_ = true;
    LogLine("Event log: " + what + " failed (" + std::strerror(error) +
            "); events are dropped until it works");
}

}  // namespace tess
