// The first Classic game's lesson played from start to end through the scenario runner, as the
// documented example does: the booster, the turn, the drop, and the real game after it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sim/exit_status.h"
#include "sim/game_adapter.h"
#include "sim/scenario_parser.h"
#include "sim/scenario_runner.h"

namespace tess::sim {
namespace {

// The snapshots of a scenario file of docs/scenarios by their labels.
std::map<std::string, nlohmann::json> LessonSnapshots(const std::string& file) {
    std::ifstream in(std::string(TESSELLIA_SCENARIOS) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    ParsedScenario parsed = ParseScenario(text.str());
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one. The check below it then keeps the empty scenario from being dereferenced.
    EXPECT_TRUE(parsed.scenario) << parsed.error;
    std::map<std::string, nlohmann::json> snapshots;
    if (!parsed.scenario) return snapshots;
    GameAdapter game;
    std::ostringstream out;
    ScenarioRunner runner(game, out);
    // The runner writes its snapshots to the stream, one JSON object a line, and the loop below
    // depends on that.
    EXPECT_EQ(runner.Run(*parsed.scenario).exitStatus, kExitOk) << out.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json snapshot = nlohmann::json::parse(line);
        // A repeated label replaces the earlier snapshot, and snapshots without a label share the
        // empty key.
        snapshots[snapshot.value("snapshot", "")] = snapshot;
    }
    return snapshots;
}

int ShownPieces(const nlohmann::json& snapshot) {
    int shown = 0;
    for (const auto& slot : snapshot["tray"]) shown += slot["shown"].get<bool>() ? 1 : 0;
    return shown;
}

int FilledCells(const nlohmann::json& snapshot) {
    int filled = 0;
    for (const auto& cell : snapshot["board"]["cells"]) filled += cell["haveBlockCell"].get<bool>() ? 1 : 0;
    return filled;
}

TEST(LessonScenarioTest, TheFirstClassicGameTeachesTheBoosterThenStartsTheRealGame) {
    auto snapshots = LessonSnapshots("classic_lesson.json");
    // Must stop the test here: operator[] on the map would insert a null snapshot for a missing
    // label, and the checks below would then read from that. Since labels are keys, 4 means four
    // different labels.
    ASSERT_EQ(snapshots.size(), 4u);
    const nlohmann::json& lesson = snapshots["lesson"];
    EXPECT_EQ(FilledCells(lesson), 13) << "the lesson's own board";
    EXPECT_EQ(ShownPieces(lesson), 1) << "only the middle slot is dealt";
    // Row 2 is the middle of the piece's five rows. A standing bar crosses it with one cell, and
    // after the quarter turn the same row holds all three, ".###.".
    EXPECT_EQ(lesson["tray"][1]["matrix"][2], "..#..") << "a standing bar of three";
    EXPECT_TRUE(lesson["saveRecord"]["IsShowTutorialClassic"]) << "the lesson is never shown twice";

    const nlohmann::json& turned = snapshots["turned"];
    EXPECT_EQ(turned["tray"][1]["matrix"][2], ".###.");
    EXPECT_TRUE(turned["saveRecord"]["IsFirstRotationBlock"]);

    const nlohmann::json& placed = snapshots["placed"];
    // Only the sign is checked, so a change in the points for a cleared row does not break the
    // lesson's test.
    EXPECT_GT(placed["score"].get<int>(), 0) << "the bar completed the bottom row";
    EXPECT_EQ(ShownPieces(placed), 0) << "a lesson deals no new pieces";

    const nlohmann::json& game = snapshots["game"];
    EXPECT_EQ(FilledCells(game), 0) << "the real game starts on an empty board";
    EXPECT_EQ(ShownPieces(game), 3);
    // The score was above 0 in the "placed" snapshot, so a 0 here shows that the lesson's points
    // are not carried into the real game.
    EXPECT_EQ(game["score"], 0);
    EXPECT_FALSE(game["IsFailed"]);
}

}  // namespace
}  // namespace tess::sim
