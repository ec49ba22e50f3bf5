#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The engine's log: plain text lines. Game code writes progress and failure lines here and
// never shows them to the player. Lines go to standard error unless a capture is active,
// which lets tests and the scenario runner read exactly what was logged.
void LogLine(std::string_view line);

// While alive, every logged line is appended to `lines` (and not printed unless `echo`).
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend void LogLine(std::string_view line);
    std::vector<std::string> lines_;
    bool echo_;
    LogCapture* previous_;
};

}  // namespace tess
