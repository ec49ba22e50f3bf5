#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/log.h"
#include "engine/random.h"
#include "platform/file_preferences.h"
#include "support/temp_folder.h"

namespace tess {
namespace {

// Two records of different sizes and contents take turns, so that a torn or mixed write
// would show as a record that does not belong to its sequence number.
std::string RecordFor(int sequence) {
    const std::string number = std::to_string(sequence);
    if (sequence % 2 == 0) return std::string(4000, 'a') + number;
    return std::string("\0\xff short ", 9) + number;
}

// Runs in the child until it is killed: reports the sequence number it found (so the parent
// knows it is ready), then saves record after record and reports each sequence number whose
// save has returned.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int reportPipe) {
    FilePreferences preferences(folder);
    int sequence = preferences.GetInt("sequence");
    if (::write(reportPipe, &sequence, sizeof sequence) != sizeof sequence) _exit(3);
    for (;;) {
        ++sequence;
        preferences.SetInt("sequence", sequence);
        preferences.SetString("record", RecordFor(sequence));
        if (!preferences.Save()) _exit(2);
        if (::write(reportPipe, &sequence, sizeof sequence) != sizeof sequence) _exit(3);
    }
}

// One save's duration on this machine, so that the kills fall inside saves whatever its speed.
std::chrono::microseconds TimeOfOneSave(const std::filesystem::path& folder) {
    FilePreferences preferences(folder);
    constexpr int Saves = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int sequence = 1; sequence <= Saves; ++sequence) {
        preferences.SetInt("sequence", sequence);
        preferences.SetString("record", RecordFor(sequence));
        preferences.Save();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed) / Saves +
           std::chrono::microseconds(1);
}

// The last number the child reported before it died.
int LastReported(int readPipe, int previous) {
    int sequence = 0;
    int last = previous;
    for (;;) {
        const ssize_t count = ::read(readPipe, &sequence, sizeof sequence);
        if (count == sizeof sequence) {
            last = sequence;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            return last;  // end of the pipe: the child is gone
        }
    }
}

TEST(FilePreferencesCrash, AKilledSaveLeavesTheOldOrTheNewRecord) {
    TempFolder folder;
    const auto saveTime = TimeOfOneSave(folder.Path() / "timing");
    Random random(20240611);
    int lastCompleted = 0;
    constexpr int Kills = 200;
    for (int kill = 0; kill < Kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(folder.Path() / "saves", pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        int ready = 0;
        ASSERT_EQ(::read(pipeEnds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
        ::usleep(static_cast<useconds_t>(random.Range(0, 3 * static_cast<int>(saveTime.count()))));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << status;
        lastCompleted = LastReported(pipeEnds[0], lastCompleted);
        ::close(pipeEnds[0]);

        LogCapture log;
        FilePreferences preferences(folder.Path() / "saves");
        ASSERT_TRUE(log.Lines().empty()) << "kill " << kill << ": " << log.Lines().front();
        const int stored = preferences.GetInt("sequence");
        // The save in flight when the kill came may or may not have landed; nothing older
        // than the last completed save may come back.
        ASSERT_GE(stored, lastCompleted) << "kill " << kill;
        ASSERT_LE(stored, lastCompleted + 1) << "kill " << kill;
        if (stored > 0) {
            ASSERT_EQ(preferences.GetString("record"), RecordFor(stored)) << "kill " << kill;
        }
        lastCompleted = stored;
    }
    // About one save completes per kill; far fewer would mean the kills missed the saves.
    EXPECT_GT(lastCompleted, Kills / 10) << "too few saves completed to show anything";
}

}  // namespace
}  // namespace tess
