/*
 * Drives a preference store against a real folder on disk and checks what survives saves, damage,
 * injected errors and competing writers. A store loads its values when it is constructed, changes
 * them in memory and writes them out only when Save is called, so the tests save through one store
 * and read back through a fresh one. The main file, its backup, the lock and the refused copies
 * share one name with different suffixes, which the fixture builds. A log capture is set up before
 * the step whose messages it checks, and an empty capture means that step ran without complaint.
 */
#include "platform/file_preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <functional>
#include <map>

#include "engine/log.h"
#include "platform/faulty_file_system.h"
#include "support/temp_folder.h"

namespace tess {
namespace {

namespace fs = std::filesystem;

// The counter is an int because a one-byte counter would wrap from 255 to 0 and never reach 256.
std::string AllBytes() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    return bytes;
}

// Byte strings that a naive store would mangle: NULs, invalid UTF-8, the escape character
// itself, JSON's own quoting characters, path-like keys.
const std::map<std::string, std::string> OddStrings = {
    {"", "empty key"},
    {"dvzeqyl", "eyJNb2RlR2FtZSI6MX0="},
    {std::string("nul\0key", 7), std::string("a\0b\0", 4)},
    {"../../outside", "\xff\xfe\x80 not UTF-8 \xc3"},
    {"a/b\\c", "%41 stays %41, %% and %"},
    {"quote\"key", "\"\\\b\f\n\r\t\x7f"},
    {"all bytes", AllBytes()},
    {"utf-8 h\xc3\xa9llo", "caf\xc3\xa9 \xf0\x9f\x8e\xb2"},
    {"empty value", ""},
    {"long", std::string(100000, 'x')},
};

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and
// corrupt numbers begin at 1.
class FilePreferencesTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_.Path() / FilePreferences::DefaultFileName; }
    fs::path Backup() const { return WithSuffix(".bak"); }
    fs::path WithSuffix(const std::string& suffix) const {
        return folder_.Path() / (std::string(FilePreferences::DefaultFileName) + suffix);
    }
    // Corrupt(2) is the main file's name plus ".corrupt-2". Refused backups are numbered
    // separately, under ".bak.corrupt-".
    fs::path Corrupt(int number) const { return WithSuffix(".corrupt-" + std::to_string(number)); }
    // Two saves, so that the file holds the second state and the backup the first.
    void SaveTwoStates() {
        // An ASSERT that fails here leaves only this helper; the calling test goes on and fails at
        // its own checks.
        FilePreferences preferences(folder_.Path());
        preferences.SetString("dvzeqyl", "first");
        preferences.SetInt("moves", 1);
        ASSERT_TRUE(preferences.Save());
        preferences.SetString("dvzeqyl", "second");
        preferences.SetInt("moves", 2);
        ASSERT_TRUE(preferences.Save());
    }
    // The parameter is a const reference, so callers can pass a store built on the spot, which
    // loads the files as they are at that moment.
    static void ExpectState(const FilePreferences& preferences, const std::string& record, int moves) {
        EXPECT_EQ(preferences.GetString("dvzeqyl"), record);
        EXPECT_EQ(preferences.GetInt("moves"), moves);
    }

    TempFolder folder_;
};

TEST_F(FilePreferencesTest, RoundTripsOddStringsAndIntegersByteForByte) {
    {
        FilePreferences preferences(folder_.Path());
        for (const auto& [key, value] : OddStrings) preferences.SetString(key, value);
        preferences.SetInt("lowest", INT_MIN);
        preferences.SetInt("highest", INT_MAX);
        preferences.SetInt("zero", 0);
        ASSERT_TRUE(preferences.Save());
    }
    // The capture exists before the store does, so it also holds whatever the load in the
    // constructor logs.
    LogCapture log;
    FilePreferences reloaded(folder_.Path());
    // The default "missing" tells a lost key from a stored empty string: the key "empty value"
    // must give back "" and not the default.
    for (const auto& [key, value] : OddStrings) EXPECT_EQ(reloaded.GetString(key, "missing"), value) << key;
    EXPECT_EQ(reloaded.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(reloaded.GetInt("highest"), INT_MAX);
    // The default is 7 so that a lost key cannot pass for a stored zero.
    EXPECT_EQ(reloaded.GetInt("zero", 7), 0);
    // The kind of each value survives: a string is no integer and the other way round.
    EXPECT_EQ(reloaded.GetInt("dvzeqyl", 5), 5);
    // "zero" was stored as an integer, so asking for it as a string must give the default, not
    // "0".
    EXPECT_EQ(reloaded.GetString("zero", "fallback"), "fallback");
    EXPECT_TRUE(log.Lines().empty());
    // Keys stay inside the store's own files, whatever they look like.
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
        // rfind with position 0 can only match at the start, so a result of 0 means the name
        // begins with the store's file name. Backup and lock files pass too, since they only add a
        // suffix.
        EXPECT_EQ(entry.path().filename().string().rfind(FilePreferences::DefaultFileName, 0), 0u)
            << entry.path();
    }
    EXPECT_FALSE(fs::exists(folder_.Path().parent_path() / "outside"));
}

TEST_F(FilePreferencesTest, DeletionsAndOverwritesAreStoredToo) {
    {
        FilePreferences preferences(folder_.Path());
        preferences.SetString("gone", "x");
        preferences.SetString("kind", "text");
        preferences.SetInt("kept", 1);
        // This first save puts "gone" on disk. Without it the later check would pass even if
        // deletions were never written.
        ASSERT_TRUE(preferences.Save());
        preferences.DeleteKey("gone");
        // The key moves from string to integer, so the stored string must give way to the number
        // rather than come back at the next load.
        preferences.SetInt("kind", 2);
        ASSERT_TRUE(preferences.Save());
    }
    FilePreferences reloaded(folder_.Path());
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_EQ(reloaded.GetInt("kind"), 2);
    EXPECT_EQ(reloaded.GetInt("kept"), 1);
    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    EXPECT_FALSE(FilePreferences(folder_.Path()).HasKey("kept"));
}

TEST_F(FilePreferencesTest, AMissingFileIsAQuietFirstStart) {
    LogCapture log;
    // The folder itself is absent here, not just the file, and loading must neither fail nor log.
    FilePreferences preferences(folder_.Path() / "not yet made");
    EXPECT_FALSE(preferences.HasKey("dvzeqyl"));
    EXPECT_TRUE(log.Lines().empty());
    preferences.SetInt("n", 1);
    EXPECT_TRUE(preferences.Save());  // the folder is created on the first save
    EXPECT_EQ(FilePreferences(folder_.Path() / "not yet made").GetInt("n"), 1);
}

TEST_F(FilePreferencesTest, EachSaveKeepsTheFileItReplacesAsTheBackup) {
    SaveTwoStates();
    EXPECT_NE(ReadBytes(File()), ReadBytes(Backup()));
    // With only the backup left, the next store has to load from it, which shows that the second
    // save kept the first state there.
    fs::remove(File());
    LogCapture log;
    FilePreferences restored(folder_.Path());
    ExpectState(restored, "first", 1);
    EXPECT_TRUE(log.Contains("restored from the previous good file"));
}

// Whatever happened to the file, the game comes back with the state of the save before it.
TEST_F(FilePreferencesTest, ADamagedFileFallsBackToThePreviousGoodOne) {
    // Each entry damages the main file in one way and leaves the backup alone. The lambdas return
    // nothing, which the ASSERT in the last one requires.
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& file) {  // one flipped byte in a value: valid JSON, wrong checksum
            std::string bytes = ReadBytes(file);
            // Flipping the lowest bit turns 's' (0x73) into 'r' (0x72), so "second" reads
            // "recond". The text still parses, and only the checksum can reveal the change.
            bytes[bytes.find("second")] ^= 0x01;
            WriteBytes(file, bytes);
        },
        [](const fs::path& file) {  // one flipped byte in the header
            std::string bytes = ReadBytes(file);
            bytes[3] ^= 0x20;
            WriteBytes(file, bytes);
        },
        [](const fs::path& file) {  // cut short
            const std::string bytes = ReadBytes(file);
            // Half of the text has lost its closing brackets, so it no longer parses.
            WriteBytes(file, bytes.substr(0, bytes.size() / 2));
        },
        [](const fs::path& file) { WriteBytes(file, ""); },
        [](const fs::path& file) {  // another kind of file in its place
            fs::remove(file);
            fs::create_directory(file);
        },
        [](const fs::path& file) {
            fs::remove(file);
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        },
    };
    for (std::size_t damage = 0; damage < std::size(damages); ++damage) {
        // Clearing the folder puts the numbering back to the start, so every round can expect its
        // refused file under number 1.
        fs::remove_all(folder_.Path());
        fs::create_directories(folder_.Path());
        SaveTwoStates();
        damages[damage](File());
        LogCapture log;
        FilePreferences preferences(folder_.Path());
        ExpectState(preferences, "first", 1);
        EXPECT_TRUE(log.Contains("cannot be read")) << damage;
        EXPECT_TRUE(log.Contains("restored from the previous good file")) << damage;
        // The refused file is kept for a look, and the next save does not rotate it into the backup.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Corrupt(1)))) << damage;
        // Only "moves" changes; the record "first" came from the backup. The save therefore writes
        // first/3, while the backup must still hold first/1.
        preferences.SetInt("moves", 3);
        ASSERT_TRUE(preferences.Save()) << damage;
        ExpectState(FilePreferences(folder_.Path()), "first", 3);
        // Removing the new main file forces a load from the backup, and first/1 shows that the
        // save after the damage left it good.
        fs::remove(File());
        ExpectState(FilePreferences(folder_.Path()), "first", 1);
    }
}

TEST_F(FilePreferencesTest, WithNoGoodBackupARefusedFileGivesDefaults) {
    // There is no backup yet, so nothing can be restored once this file is refused.
    WriteBytes(File(), "garbage");
    {
        LogCapture log;
        FilePreferences preferences(folder_.Path());
        EXPECT_FALSE(preferences.HasKey("dvzeqyl"));
        EXPECT_TRUE(log.Contains("(it is not valid JSON)"));
        EXPECT_TRUE(log.Contains("start from defaults"));
        EXPECT_EQ(ReadBytes(Corrupt(1)), "garbage");
    }
    // A backup that is damaged too is moved aside as well, never overwritten.
    WriteBytes(File(), "bad main");
    // Both files are bad now, so the load has to refuse the main file and then the backup before
    // it settles for defaults.
    WriteBytes(Backup(), "bad backup");
    LogCapture log;
    FilePreferences preferences(folder_.Path());
    EXPECT_FALSE(preferences.HasKey("dvzeqyl"));
    EXPECT_TRUE(log.Contains("cannot be read either"));
    // Number 1 still holds "garbage" from the first half, so this file gets number 2. The backup
    // has its own count and starts at 1.
    EXPECT_EQ(ReadBytes(Corrupt(2)), "bad main");
    EXPECT_EQ(ReadBytes(WithSuffix(".bak.corrupt-1")), "bad backup");
}

TEST_F(FilePreferencesTest, AFileFromBeforeTheChecksumLoadsAndGainsOneAtTheNextSave) {
    // The text is written by hand because a save would add a checksum. It must load with a logged
    // notice instead of being refused.
    WriteBytes(
        File(),
        R"({"format":"tessellia-preferences","version":1,"strings":{"dvzeqyl":"old"},"ints":{"moves":4}})");
    {
        LogCapture log;
        FilePreferences preferences(folder_.Path());
        ExpectState(preferences, "old", 4);
        EXPECT_TRUE(log.Contains("has no checksum"));
        preferences.SetInt("moves", 5);
        ASSERT_TRUE(preferences.Save());
    }
    EXPECT_NE(ReadBytes(File()).find("\"checksum\":\"crc32:"), std::string::npos);
    // The old file is the backup now: it was sound.
    fs::remove(File());
    // The restored values are old/4, not old/5: the save moved the file without a checksum into
    // the backup unchanged.
    ExpectState(FilePreferences(folder_.Path()), "old", 4);
}

TEST_F(FilePreferencesTest, OneBadValueInASoundFileCostsOnlyThatKey) {
    // The file has two bad values among good ones: "%zz" is no valid escape, as zz are not hex
    // digits, and 2147483648 is one more than the largest 32-bit integer, 2147483647.
    WriteBytes(File(), R"({"format":"tessellia-preferences","version":1,)"
                       R"("strings":{"dvzeqyl":"kept","broken":"%zz"},"ints":{"moves":2147483648,"ok":1}})");
    LogCapture log;
    FilePreferences preferences(folder_.Path());
    EXPECT_EQ(preferences.GetString("dvzeqyl"), "kept");
    EXPECT_EQ(preferences.GetInt("ok"), 1);
    EXPECT_FALSE(preferences.HasKey("broken"));
    EXPECT_FALSE(preferences.HasKey("moves"));
    EXPECT_TRUE(log.Contains("Preferences key \"broken\""));
    EXPECT_TRUE(log.Contains("Preferences key \"moves\""));
    EXPECT_TRUE(log.Contains("outside the 32-bit integer range"));
    // The file as a whole was accepted, so it stays in place and is not set aside as corrupt.
    EXPECT_FALSE(fs::exists(Corrupt(1)));
}

TEST_F(FilePreferencesTest, ANamedPipeInTheFilesPlaceDoesNotBlockTheStart) {
    // Opening a pipe for reading normally waits until someone opens it for writing. Nobody does
    // here, so a plain blocking open would hang the start.
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    FilePreferences preferences(folder_.Path());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(log.Contains("it is not a regular file but a named pipe"));
    // The pipe is renamed, not read or copied, so the set-aside entry is still a pipe and the name
    // is free for a regular file.
    EXPECT_TRUE(fs::is_fifo(Corrupt(1)));
    preferences.SetInt("moves", 1);
    ASSERT_TRUE(preferences.Save());
    EXPECT_TRUE(fs::is_regular_file(File()));
}

TEST_F(FilePreferencesTest, AFileThatCannotBeOpenedSaysWhy) {
    SaveTwoStates();
    FaultyFileSystem files;
    // The error is injected by path, so the file's real permissions play no part and the backup
    // still opens.
    files.FailOpensOf(File().string(), EACCES);  // the file only, not its backup
    LogCapture log;
    FilePreferences preferences(folder_.Path(), FilePreferences::DefaultFileName, files);
    EXPECT_TRUE(log.Contains("it cannot be opened: Permission denied")) << log.Lines().front();
    ExpectState(preferences, "first", 1);
}

TEST_F(FilePreferencesTest, ALinkedFileIsWrittenThroughAndStaysALink) {
    const fs::path elsewhere = folder_.Path() / "synced";
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / "tessellia.json";
    fs::create_directories(folder_.Path() / "game");
    const fs::path link = folder_.Path() / "game" / FilePreferences::DefaultFileName;
    // A relative link is resolved from the folder that holds it, so this leads from "game" up and
    // into "synced". The target does not exist yet, so the store first meets a dangling link.
    fs::create_symlink("../synced/tessellia.json", link);
    {
        LogCapture log;
        FilePreferences preferences(folder_.Path() / "game");
        EXPECT_TRUE(log.Contains("is a link; saving writes through it to"));
        // weakly_canonical also works on a path whose last part does not exist, as here before the
        // first save. Applying it to both sides keeps links or ".." in the path from making equal
        // places look different.
        EXPECT_EQ(fs::weakly_canonical(preferences.FilePath()), fs::weakly_canonical(target));
        preferences.SetInt("moves", 1);
        ASSERT_TRUE(preferences.Save());
        // The second save is needed for a backup to exist at all.
        preferences.SetInt("moves", 2);
        ASSERT_TRUE(preferences.Save());
    }
    // Renaming a new file onto the link's own path would have replaced the link with a regular
    // file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_regular_file(target));
    // The backup lies beside the real file and takes its name, not beside the link.
    EXPECT_TRUE(fs::is_regular_file(elsewhere / "tessellia.json.bak"));
    EXPECT_EQ(FilePreferences(folder_.Path() / "game").GetInt("moves"), 2);
    EXPECT_EQ(FilePreferences(elsewhere, "tessellia.json").GetInt("moves"), 2);
}

TEST_F(FilePreferencesTest, TwoStoresOnOneFolderTakeTurnsAndTheLastSaveWins) {
    // Both stores are loaded before either saves and stay alive throughout. A store that kept its
    // lock after Save returned would make the other one's save fail.
    FilePreferences first(folder_.Path());
    FilePreferences second(folder_.Path());
    for (int round = 1; round <= 3; ++round) {
        first.SetInt("writer", 1);
        first.SetInt("round", round);
        ASSERT_TRUE(first.Save());
        second.SetInt("writer", 2);
        second.SetInt("round", round);
        ASSERT_TRUE(second.Save());
    }
    FilePreferences reloaded(folder_.Path());
    EXPECT_EQ(reloaded.GetInt("writer"), 2);
    EXPECT_EQ(reloaded.GetInt("round"), 3);
}

TEST_F(FilePreferencesTest, TemporaryFilesOfDeadWritersAreTidiedAtTheStart) {
    SaveTwoStates();
    const std::vector<fs::path> stale = {WithSuffix(".tmp"), WithSuffix(".tmp-12345-1"),
                                         WithSuffix(".tmp-1-99")};
    for (const auto& path : stale) WriteBytes(path, "half a save");
    // This name looks like a temporary file but belongs to another file name, so tidying must
    // match the store's whole name and not just the suffix.
    const fs::path unrelated = folder_.Path() / "prefs.jsonx.tmp-1-1";
    WriteBytes(unrelated, "not ours");
    LogCapture log;
    FilePreferences preferences(folder_.Path());
    // The half-written leftovers must not be taken for data: the state is still that of the last
    // completed save.
    ExpectState(preferences, "second", 2);
    for (const auto& path : stale) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(unrelated));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePreferencesTest, ASaveWaitsForTheLockAndGivesUpOnAWriterThatNeverEnds) {
    FilePreferences preferences(folder_.Path());
    preferences.SetInt("moves", 1);
    // This save also creates the lock file, which the open calls below rely on, as they do not
    // pass O_CREAT.
    ASSERT_TRUE(preferences.Save());
    // Another process in the middle of a save that never ends.
    const int held = ::open(WithSuffix(".lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::flock(held, LOCK_EX);
        ::pause();
        // _exit skips exit handlers and destructors, so the child cannot run the parent's cleanup.
        _exit(0);
    }
    ::close(held);
    // The child takes the lock on its own copy of the descriptor.
    while (true) {
        // A flock lock belongs to the open file, not to the process. Each probe opens the file
        // anew and so competes with the child as a stranger would.
        const int probe = ::open(WithSuffix(".lock").c_str(), O_RDWR | O_CLOEXEC);
        // LOCK_NB returns at once. If the probe gets the lock, the child does not have it yet;
        // closing the probe gives the lock back and the loop tries again.
        const bool free = ::flock(probe, LOCK_EX | LOCK_NB) == 0;
        ::close(probe);
        if (!free) break;
        ::usleep(1000);
    }
    preferences.SetInt("moves", 2);
    {
        LogCapture log;
        // The child never lets go, so this returns only because the wait for the lock has a limit.
        EXPECT_FALSE(preferences.Save());
        EXPECT_TRUE(log.Contains("held the lock"));
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // The child has been killed and reaped by now, which closed the last descriptor and freed the
    // lock. The file still holds the value from before the refused save.
    EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("moves"), 1);
    // The failed save did not discard the value 2 in memory, so saving again is enough.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("moves"), 2);
}

TEST_F(FilePreferencesTest, AFailureAtAnyStepOfASaveLeavesTheOldOrTheNewFileAndIsLogged) {
    SaveTwoStates();
    // How many calls one save makes.
    int saveCalls = 0;
    {
        FaultyFileSystem counter;
        FilePreferences preferences(folder_.Path(), FilePreferences::DefaultFileName, counter);
        // Loading makes calls of its own. Subtracting them leaves only those made by Save.
        const std::size_t before = counter.Calls().size();
        preferences.SetInt("moves", 3);
        ASSERT_TRUE(preferences.Save());
        saveCalls = static_cast<int>(counter.Calls().size() - before);
        ASSERT_GT(saveCalls, 8);
    }
    // The range runs two past the counted calls, so a save that no fault reaches is tried as well;
    // its label then says "none".
    for (int call = 0; call < saveCalls + 2; ++call) {
        for (const int error : {EIO, ENOSPC, EPERM}) {
            FaultyFileSystem files;
            FilePreferences preferences(folder_.Path(), FilePreferences::DefaultFileName, files);
            // The rounds share one folder, so the starting value depends on which earlier saves
            // got through. It is read afresh: from 3, this round may end at 3 or 4.
            const int stored = preferences.GetInt("moves");
            preferences.SetInt("moves", stored + 1);
            // The fault is set only after the store has loaded, so it can strike the save but not
            // the load before it.
            files.FailCall(call, error);
            LogCapture log;
            const bool saved = preferences.Save();
            const std::string label = "call " + std::to_string(call) + " error " + std::to_string(error) +
                                      ": " +
                                      (files.Failed() ? files.Calls()[files.Calls().size() - 1] : "none");
            if (!saved) {
                EXPECT_TRUE(log.Contains("Preferences not saved")) << label;
            }
            LogCapture reloadLog;
            FilePreferences reloaded(folder_.Path());
            // A silent reload means the main file was sound and no backup was needed. front() is
            // reached only when the check fails, and then the list is not empty.
            EXPECT_TRUE(reloadLog.Lines().empty()) << label << ": " << reloadLog.Lines().front();
            const int now = reloaded.GetInt("moves");
            // A save that reports failure may still have put the new file in place, if the error
            // came after that step. Both values are therefore accepted, but nothing in between.
            EXPECT_TRUE(now == stored || now == stored + 1) << label;
            // Success is the stricter promise: the new value must be on disk.
            if (saved) {
                EXPECT_EQ(now, stored + 1) << label;
            }
        }
    }
}

TEST_F(FilePreferencesTest, KeepsTheNewestFewUnreadableFiles) {
    LogCapture log;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        WriteBytes(File(), "bad " + std::to_string(attempt));
        // Loading sets the bad file aside under the next number, so the attempt number and the
        // corrupt number stay equal.
        FilePreferences preferences(folder_.Path());
        preferences.SetInt("attempt", attempt);
        ASSERT_TRUE(preferences.Save());
        // The fresh file is good; the next round damages it again.
    }
    // Numbers keep rising instead of being reused, so the lowest are the oldest. After five
    // refusals, 1 and 2 have been removed while 3 and 5 are still there.
    EXPECT_FALSE(fs::exists(Corrupt(1)));
    EXPECT_FALSE(fs::exists(Corrupt(2)));
    EXPECT_EQ(ReadBytes(Corrupt(3)), "bad 3");
    EXPECT_EQ(ReadBytes(Corrupt(5)), "bad 5");
    EXPECT_TRUE(log.Contains("kept as " + Corrupt(5).string()));
    EXPECT_EQ(FilePreferences(folder_.Path()).GetInt("attempt"), 5);
}

// The largest file a save writes is one the next start can read; one byte more and the save is
// refused, the last good file and its backup stay as they were, and the values wait in memory.
TEST_F(FilePreferencesTest, ASaveHoldsTheReadCapAndNeverReplacesTheLastGoodFile) {
    SaveTwoStates();
    FilePreferences preferences(folder_.Path());
    // The key is stored with an empty value first, so that its name and punctuation are part of
    // the measured overhead.
    preferences.SetString("big", "");
    const std::size_t overhead = WritePreferencesText(preferences.Values()).size();
    // The sizes are unsigned, so an overhead above the cap would make the subtraction wrap to a
    // huge number.
    ASSERT_LT(overhead, FilePreferences::MaxFileBytes);
    // Each 'x' is stored as one byte without escaping, so the file size is the overhead plus the
    // length. With an overhead of 200, for instance, 1048376 letters would give exactly 1048576
    // bytes.
    const std::size_t atTheCap = FilePreferences::MaxFileBytes - overhead;
    preferences.SetString("big", std::string(atTheCap, 'x'));
    ASSERT_TRUE(preferences.Save());
    ASSERT_EQ(fs::file_size(File()), FilePreferences::MaxFileBytes);
    EXPECT_EQ(FilePreferences(folder_.Path()).GetString("big").size(), atTheCap);

    const std::string file = ReadBytes(File());
    const std::string backup = ReadBytes(Backup());
    preferences.SetString("big", std::string(atTheCap + 1, 'x'));
    LogCapture log;
    EXPECT_FALSE(preferences.Save());
    EXPECT_TRUE(log.Contains("Preferences not saved to " + File().string()));
    EXPECT_TRUE(log.Contains("over the cap of 1048576"));
    EXPECT_EQ(ReadBytes(File()), file);
    EXPECT_EQ(ReadBytes(Backup()), backup);
    // The refused save must not leave a temporary file behind either.
    for (const auto& entry : fs::directory_iterator(folder_.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(FilePreferences(folder_.Path()).GetString("big").size(), atTheCap);

    // Once the values fit again, the next save stores them.
    preferences.DeleteKey("big");
    preferences.SetInt("moves", 3);
    ASSERT_TRUE(preferences.Save());
    // "second" was loaded at the start and never changed, so it has to survive the refused save
    // along with the new number.
    ExpectState(FilePreferences(folder_.Path()), "second", 3);
}

TEST_F(FilePreferencesTest, AFolderThatIsAFileFailsToSave) {
    const fs::path notAFolder = folder_.Path() / "plain file";
    WriteBytes(notAFolder, "x");
    // Constructing the store on such a path must not fail; the problem shows only when Save needs
    // a folder to write in.
    FilePreferences preferences(notAFolder);
    preferences.SetInt("n", 1);
    LogCapture log;
    EXPECT_FALSE(preferences.Save());
    EXPECT_TRUE(log.Contains("Preferences not saved"));
    EXPECT_EQ(ReadBytes(notAFolder), "x");
}

}  // namespace
}  // namespace tess
