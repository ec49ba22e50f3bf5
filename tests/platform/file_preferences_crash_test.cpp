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

// The record one of two writers stores with a sequence number: its size and bytes depend on
// both, so a file holding one writer's number with the other's record is seen at once.
std::string RecordOf(int writer, int sequence) {
    return std::string(static_cast<std::size_t>(1000 + writer * 1500 + sequence % 7),
                       static_cast<char>('a' + writer)) +
           std::to_string(sequence);
}

// A child saving as `writer` from `sequence` on until it is killed; reports each saved number.
[[noreturn]] void SaveAsWriter(const std::filesystem::path& folder, int writer, int sequence,
                               int reportPipe) {
    FilePreferences preferences(folder);
    if (::write(reportPipe, &sequence, sizeof sequence) != sizeof sequence) _exit(3);
    for (;; ++sequence) {
        preferences.SetInt("writer", writer);
        preferences.SetInt("sequence", sequence);
        preferences.SetString("record", RecordOf(writer, sequence));
        if (!preferences.Save()) _exit(2);
        if (::write(reportPipe, &sequence, sizeof sequence) != sizeof sequence) _exit(3);
    }
}

TEST(FilePreferencesCrash, TwoGamesSavingIntoOneFolderAndKilledNeverLeaveABrokenFile) {
    TempFolder folder;
    const auto saveTime = TimeOfOneSave(folder.Path() / "timing");
    const std::filesystem::path saves = folder.Path() / "saves";
    Random random(20240612);
    int lastCompleted[2] = {0, 0};
    int completedSaves = 0;
    constexpr int Rounds = 60;
    for (int round = 0; round < Rounds; ++round) {
        pid_t children[2];
        int pipes[2][2];
        int start[2];
        for (int writer = 0; writer < 2; ++writer) {
            // Each round starts past every number the writer used, so numbers never repeat.
            start[writer] = lastCompleted[writer] + 2;
            ASSERT_EQ(::pipe(pipes[writer]), 0);
            children[writer] = ::fork();
            ASSERT_GE(children[writer], 0);
            if (children[writer] == 0) {
                ::close(pipes[writer][0]);
                SaveAsWriter(saves, writer, start[writer], pipes[writer][1]);
            }
            ::close(pipes[writer][1]);
        }
        for (int writer = 0; writer < 2; ++writer) {
            int ready = 0;
            ASSERT_EQ(::read(pipes[writer][0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
        }
        // One writer dies first, at a random moment, and the other a little later. Saves follow
        // each other without a pause, so every moment falls inside one.
        const int first = random.Range(0, 2);
        for (const int writer : {first, 1 - first}) {
            ::usleep(static_cast<useconds_t>(random.Range(0, static_cast<int>(saveTime.count()))));
            ::kill(children[writer], SIGKILL);
        }
        int inFlight[2];
        for (int writer = 0; writer < 2; ++writer) {
            int status = 0;
            ASSERT_EQ(::waitpid(children[writer], &status, 0), children[writer]);
            ASSERT_TRUE(WIFSIGNALED(status)) << "a saving child stopped by itself: " << status;
            const int last = LastReported(pipes[writer][0], start[writer] - 1);
            ::close(pipes[writer][0]);
            completedSaves += last - (start[writer] - 1);
            // The save in flight, whose rename may or may not have happened.
            inFlight[writer] = last + 1;
            if (last >= start[writer]) lastCompleted[writer] = last;
        }

        LogCapture log;
        FilePreferences preferences(saves);
        ASSERT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines().front();
        if (!preferences.HasKey("writer")) continue;  // no save of either has landed yet
        const int writer = preferences.GetInt("writer", -1);
        ASSERT_TRUE(writer == 0 || writer == 1) << "round " << round;
        const int stored = preferences.GetInt("sequence");
        ASSERT_EQ(preferences.GetString("record"), RecordOf(writer, stored)) << "round " << round;
        // A writer's saves land in order: never one older than its last completed save.
        ASSERT_GE(stored, lastCompleted[writer]) << "round " << round;
        ASSERT_LE(stored, inFlight[writer]) << "round " << round;
        // Nothing of a killed save may stay behind once a game has started again.
        for (const auto& entry : std::filesystem::directory_iterator(saves)) {
            ASSERT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }
    EXPECT_GT(completedSaves, Rounds / 5) << "too few saves completed to show anything";
}

}  // namespace
}  // namespace tess
