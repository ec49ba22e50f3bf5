// docs/levels/difficulty.csv must describe the levels that ship: a row for each, measured with a
// win now and then, under the band its file names now. A level file changed after the table was
// made (a new level, a band moved) fails here until the table is made again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/resources.h"
#include "play/level_catalogue.h"
#include "sim/measure_levels.h"

namespace tess::sim {
namespace {

std::string BandName(std::optional<LevelBand> band) {
    return band ? std::string(InfoOf(*band).name) : std::string("none");
}

TEST(DifficultyTableTest, HasARowForEveryShippedLevelUnderItsBand) {
    // Until the first table is made there is nothing to be stale; once it is committed, every
    // change of the levels must carry a new one.
    if (!std::filesystem::exists(TESSELLIA_DIFFICULTY_CSV)) GTEST_SKIP() << "no table yet";
    std::ifstream file(TESSELLIA_DIFFICULTY_CSV, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << TESSELLIA_DIFFICULTY_CSV;
    std::ostringstream text;
    text << file.rdbuf();
    const DifficultyTableRead table = ReadDifficultyCsv(text.str());
    ASSERT_EQ(table.error, "");
    const LevelFolderRead levels = ReadLevelFolder(Resources::FindContentRoot() / kLevelFolder);
    ASSERT_EQ(levels.error, "");

    std::map<int, const LevelMeasure*> rows;
    for (const LevelMeasure& row : table.rows) {
        EXPECT_TRUE(rows.emplace(row.level, &row).second) << "level " << row.level << " has two rows";
    }
    const std::string remake = "; make the table again (docs/levels/README.md)";
    for (int level = 1; level < levels.levels.Count(); ++level) {
        const auto found = rows.find(level);
        if (found == rows.end()) {
            ADD_FAILURE() << "level " << level << " has no row" << remake;
            continue;
        }
        const LevelMeasure& row = *found->second;
        const std::optional<LevelBand> aimed = levels.levels.bands[static_cast<size_t>(level)];
        EXPECT_EQ(BandName(row.aimed), BandName(aimed))
            << "level " << level << "'s file names another band than its row" << remake;
        EXPECT_GT(row.wins, 0) << "the bot never won level " << level << " in " << row.games << " games";
        rows.erase(found);
    }
    for (const auto& [level, row] : rows) ADD_FAILURE() << "level " << level << " no longer ships" << remake;
}

}  // namespace
}  // namespace tess::sim
