// The desktop's event log: one JSON line per event, rotated, and never in the game's way.
#include "services/event_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "support/json_lines.h"
#include "support/temp_folder.h"

namespace tess {
namespace {

// Three events go in through both entry points and are read back while the log is still open, so
// an event has to be in the file by the time its call returns.
TEST(EventLogTest, EachEventIsOneLineOfJsonWithItsTimeServiceNameAndValues) {
    TempFolder folder;
    ManualServiceClock clock;
    EventLog log(folder.Path(), clock);
    bool available = false;
    std::string status;
    // The callback writes to locals that are checked right after the call, so the answer has to
    // come before CheckDependencies returns.
    log.CheckDependencies([&](bool ok, const std::string& name) {
        available = ok;
        status = name;
    });
    EXPECT_TRUE(available);
    EXPECT_EQ(status, "Available");
    // The value holds a quote, a newline and the byte 0xFF, which UTF-8 never contains. An
    // unescaped newline would split this event over two lines and break the count of three below.
    log.LogEvent("Level_Complete", {{"level", 3}, {"who", std::string("A \"quoted\"\nname \xff")}});
    log.TrackEvent("Level_Complete", {{"level", "3"}});
    log.LogEvent("login", {});

    const auto lines = testing::ReadJsonLines(log.FilePath());
    ASSERT_EQ(lines.size(), 3u);
    // The clock is not advanced in this test, so its reading after the writes is still the time of
    // the first event.
    EXPECT_EQ(lines[0]["time"], UtcText(clock.Now()));
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["event"], "Level_Complete");
    EXPECT_EQ(lines[0]["parameters"]["level"], 3);
    EXPECT_EQ(lines[0]["parameters"]["who"], "A \"quoted\"\nname \xEF\xBF\xBD") << "a stray byte is replaced";
    EXPECT_EQ(lines[1]["service"], "attribution");
    // LogEvent keeps its number as a number under "parameters", while TrackEvent carries the text
    // "3" under "values".
    EXPECT_EQ(lines[1]["values"]["level"], "3");
    // An event without parameters still writes an object, so a reader can look up keys without
    // checking for null first.
    EXPECT_TRUE(lines[2]["parameters"].is_object());
    // Only the player may read it.
    struct stat status_ {};
    ASSERT_EQ(::stat(log.FilePath().c_str(), &status_), 0);
    EXPECT_EQ(status_.st_mode & 0777, 0600u);
}

// Past 1 MiB the file is rotated; at most three files are kept, the newest events in the first.
TEST(EventLogTest, TheLogIsRotatedAtOneMebibyteAndKeepsThreeFiles) {
    TempFolder folder;
    ManualServiceClock clock;
    {
        EventLog log(folder.Path(), clock);
        const std::string padding(1000, 'x');
        // 4000 events of more than 1000 bytes each exceed 4,000,000 bytes, while three files of 1
        // MiB hold 3,145,728. The oldest events must therefore be dropped, and all the kept files
        // must exist.
        for (int k = 0; k < 4000; ++k) log.LogEvent("event_" + std::to_string(k), {{"padding", padding}});
    }
    EventLog reopened(folder.Path(), clock);
    for (int age = 0; age < EventLog::kKeptFiles; ++age) {
        ASSERT_TRUE(std::filesystem::exists(reopened.FilePath(age))) << age;
        EXPECT_LE(std::filesystem::file_size(reopened.FilePath(age)), EventLog::kMaxFileBytes);
    }
    EXPECT_FALSE(std::filesystem::exists(reopened.FilePath(EventLog::kKeptFiles)));
    EXPECT_EQ(testing::ReadJsonLines(reopened.FilePath(0)).back()["event"], "event_3999");
    // The files follow one another with no event lost between them.
    const auto newest = testing::ReadJsonLines(reopened.FilePath(0));
    const auto before = testing::ReadJsonLines(reopened.FilePath(1));
    const auto number = [](const nlohmann::json& line) {
        // "event_" is six characters long, so "event_3999" gives 3999.
        return std::stoi(line["event"].get<std::string>().substr(6));
    };
    EXPECT_EQ(number(before.back()) + 1, number(newest.front()));
    // A reopened log goes on in the newest file.
    const auto size = std::filesystem::file_size(reopened.FilePath(0));
    reopened.LogEvent("after", {});
    EXPECT_GT(std::filesystem::file_size(reopened.FilePath(0)), size);
}

TEST(EventLogTest, AFolderThatCannotBeWrittenDropsEventsWithOneLogLine) {
    TempFolder folder;
    const auto blocked = folder.Path() / "blocked";
    // A plain file stands at the path the log wants as its folder, so opening a file inside it
    // fails whatever rights the user has.
    WriteBytes(blocked, "a file where the folder should be");
    ManualServiceClock clock;
    EventLog log(blocked, clock);
    LogCapture capture;
    bool available = true;
    log.CheckDependencies([&](bool ok, const std::string&) { available = ok; });
    EXPECT_FALSE(available);
    log.LogEvent("one", {});
    log.LogEvent("two", {});
    // The dependency check and both events meet the same blocked folder, yet together they may add
    // only one line.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("Event log: opening"));
}

}  // namespace
}  // namespace tess
