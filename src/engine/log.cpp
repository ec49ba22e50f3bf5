#include "engine/log.h"

#include <cstdio>

namespace tess {

namespace {
// One per thread, like the engine: each thread that runs an app captures its own log.
thread_local LogCapture* activeCapture = nullptr;
}  // namespace

void LogLine(std::string_view line) {
    if (activeCapture != nullptr) {
        activeCapture->lines_.emplace_back(line);
        if (!activeCapture->echo_) return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture(bool echo) : echo_(echo), previous_(activeCapture) {
    activeCapture = this;
}

LogCapture::~LogCapture() {
    activeCapture = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace tess
