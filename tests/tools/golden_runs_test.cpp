// Golden runs: recorded games whose final snapshot is kept beside them (NAME.json and
// NAME.expected.json in tests/tools/golden/). A change of behaviour shows as a list of the
// named fields that differ. After a change that is meant, rewrite the expectations with
//   TESSELLIA_UPDATE_GOLDEN=1 ./build/tests/tools/tools_tests --gtest_filter='*Golden*'
// and read the diff before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "run_scenario.h"
#include "sim/scenario_parser.h"
#include "sim/scenario_runner.h"
#include "support/temp_folder.h"

namespace tess::sim {
namespace {

using nlohmann::json;

// The build supplies the folder as a macro, so the tests find the recordings whatever directory
// they are started from, as long as the macro holds an absolute path.
const std::filesystem::path kGoldenFolder = TESSELLIA_GOLDEN_DIR;
// Caps only what is printed. The verdict still rests on the whole list of differences.
constexpr size_t kMaxReportedDifferences = 40;

// Every leaf where the two differ, by its path ("board.cells[12].TypeId: 1 -> 0").
void Differences(const json& expected, const json& actual, const std::string& path,
                 std::vector<std::string>& out) {
    // Two objects are matched key by key. nlohmann::json keeps its keys sorted, so the order of
    // the list does not depend on the order of fields in either text.
    if (expected.is_object() && actual.is_object()) {
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const std::string at = path.empty() ? it.key() : path + "." + it.key();
            if (!actual.contains(it.key())) {
                // A field that is gone is reported once with its whole value, without descending
                // into it.
                out.push_back(at + ": " + it.value().dump() + " -> (missing)");
            } else {
                Differences(it.value(), actual[it.key()], at, out);
            }
        }
        // The second pass looks only for keys that expected lacks. Shared keys were compared in
        // the first pass and would otherwise be listed twice.
        for (auto it = actual.begin(); it != actual.end(); ++it) {
            if (!expected.contains(it.key()))
                out.push_back((path.empty() ? "" : path + ".") + it.key() + ": (new) -> " +
                              it.value().dump());
        }
        // Without this return the comparison at the end would report both objects again as one
        // long dump.
        return;
    }
    if (expected.is_array() && actual.is_array()) {
        // Elements are paired by index, so an entry inserted at the front of a list shows as a
        // change at each later index whose value moved.
        const size_t common = std::min(expected.size(), actual.size());
        for (size_t i = 0; i < common; ++i)
            Differences(expected[i], actual[i], path + "[" + std::to_string(i) + "]", out);
        // Surplus elements are only counted, not dumped: lengths 2 and 1 give "2 entries -> 1".
        if (expected.size() != actual.size()) {
            out.push_back(path + ": " + std::to_string(expected.size()) + " entries -> " +
                          std::to_string(actual.size()));
        }
        return;
    }
    // Reached by plain values and by pairs of unlike type, such as an object against a number.
    // Numbers compare by value, so 3 equals 3.0, but fractions get no tolerance.
    if (expected != actual) out.push_back(path + ": " + expected.dump() + " -> " + actual.dump());
}

// A file that cannot be opened gives an empty string, not an error. The golden test relies on this
// to report a missing expectation through the JSON check.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> GoldenNames() {
    std::vector<std::string> names;
    // The iterator throws if the folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(kGoldenFolder)) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".expected.json";
        // Both files of a pair end in ".json", so the longer suffix has to be ruled out by hand.
        // The size test comes first because the subtraction would wrap for a short name: "a.json"
        // has 6 characters, the suffix 14.
        if (entry.path().extension() == ".json" &&
            (file.size() < suffix.size() ||
             file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0))
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified. Sorting keeps the order of the tests the same on each
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenRunTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenRunTest, TheFinalSnapshotIsTheStoredOne) {
    const std::filesystem::path scenarioFile = kGoldenFolder / (GetParam() + ".json");
    const std::filesystem::path expectedFile = kGoldenFolder / (GetParam() + ".expected.json");
    // Parsed here only to fail early with the parser's own message. The run below starts again
    // from the text.
    const ParsedScenario parsed = ParseScenario(ReadText(scenarioFile));
    ASSERT_TRUE(parsed.scenario) << scenarioFile << ": " << parsed.error;
    const ScenarioRun run = RunScenarioText(ReadText(scenarioFile));
    ASSERT_EQ(run.outcome.exitStatus, kExitOk) << run.outcome.error;
    const json last = run.Last();
    // The search starts before the closing newline, so it finds the one that ends the line before:
    // in "a\nb\n" it starts at index 2, finds index 1 and takes "b\n". With a single line rfind
    // gives npos, and adding 1 wraps to 0, which takes the whole output.
    const std::string lastLine = run.output.substr(run.output.rfind('\n', run.output.size() - 2) + 1);

    // Only the presence of the variable counts, so even an empty value or 0 rewrites. This point
    // is reached only after a run that ended with kExitOk, so a failed run leaves the old
    // expectation alone.
    if (std::getenv("TESSELLIA_UPDATE_GOLDEN") != nullptr) {
        // Kept in the snapshot's own order, so the file reads like the runner's output.
        std::ofstream(expectedFile, std::ios::binary | std::ios::trunc)
            << nlohmann::ordered_json::parse(lastLine).dump(1) << '\n';
        // The skip leaves the test here, so an updating run compares nothing and shows as skipped,
        // not passed.
        GTEST_SKIP() << "rewrote " << expectedFile;
    }
    // The last argument turns off exceptions: text that does not parse becomes a discarded value,
    // which the next line can report with the file's name.
    const json expected = json::parse(ReadText(expectedFile), nullptr, false);
    ASSERT_FALSE(expected.is_discarded()) << expectedFile << " is missing or not JSON";
    std::vector<std::string> differences;
    Differences(expected, last, "", differences);
    std::string report;
    for (size_t i = 0; i < differences.size() && i < kMaxReportedDifferences; ++i)
        report += "\n  " + differences[i];
    // With 43 differences, 40 are listed and this line adds "... and 3 more".
    if (differences.size() > kMaxReportedDifferences)
        report += "\n  ... and " + std::to_string(differences.size() - kMaxReportedDifferences) + " more";
    EXPECT_TRUE(differences.empty()) << GetParam()
                                     << ": the final snapshot changed (expected -> now):" << report;
}

// The file's stem becomes part of the test name, and GoogleTest takes only letters, digits and
// underscores there, so a recording must be named with those alone.
INSTANTIATE_TEST_SUITE_P(Recorded, GoldenRunTest, ::testing::ValuesIn(GoldenNames()),
                         [](const auto& info) { return info.param; });

TEST(GoldenDiffTest, NamesEveryFieldThatDiffers) {
    const json expected =
        json::parse(R"({"score": 3, "board": {"cells": [{"TypeId": 1}, {"TypeId": 0}]}, "gone": 1})");
    const json actual = json::parse(R"({"score": 5, "board": {"cells": [{"TypeId": 1}]}, "new": true})");
    std::vector<std::string> differences;
    // Passes through each branch: an unequal array length, a missing key, a changed value and a
    // new key. The first three come in key order, and the new key follows because additions are
    // collected in the second pass.
    Differences(expected, actual, "", differences);
    EXPECT_EQ(differences, (std::vector<std::string>{"board.cells: 2 entries -> 1", "gone: 1 -> (missing)",
                                                     "score: 3 -> 5", "new: (new) -> true"}));
}

}  // namespace
}  // namespace tess::sim
