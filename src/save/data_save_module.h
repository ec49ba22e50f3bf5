#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tess {

// One tray piece's shape as stored with the Classic game: 25 values of the 5 x 5 piece
// matrix, index i * 5 + j (i the column from the left, j the row from the top), 1 = filled.
// Empty when the slot has no recorded shape.
using TrayShape = std::vector<std::int32_t>;

// All progress and settings of the player: the one record that the game keeps in memory for
// the whole run and stores under a single preference key. Member initialisers are the values
// of a brand-new record. A list that was never created is "absent" (an empty optional) until
// the Classic lists are prepared; after the load every list is present.
struct DataSaveModule {
    static constexpr int BoardCells = 100;  // the 10 x 10 Classic board, entry X * 10 + Y
    static constexpr int TraySlots = 3;
    static constexpr int TrayShapeCells = 25;

    std::int32_t ModeGame = 1;  // 1 = Classic, 2 = Challenge
    std::int32_t NumberModeOpen = 0;
    std::int32_t Level = 1;
    std::int32_t LevelMax = 1;
    bool isSoundOn = true;
    bool IsShowTutorialClassic = false;
    std::int32_t HighScore = 0;
    std::int32_t CurrentScore = 0;
    std::optional<std::vector<std::int32_t>> board;
    std::optional<std::vector<std::int32_t>> boardColor;
    std::optional<std::vector<TrayShape>> startIds;
    std::optional<std::vector<std::int32_t>> startBlockColor;    // -1 = no piece
    std::optional<std::vector<std::int32_t>> startBlockVisible;  // 1 = the slot still holds its piece
    std::int32_t CountOpenApp = 0;
    std::int32_t CountOpenModeClassic = 0;
    std::int32_t CountOpenModeChallenger = 0;
    bool IsFirstRotationBlock = false;
    std::optional<std::vector<std::int32_t>> IndexCrossAds;

    bool operator==(const DataSaveModule&) const = default;
};

// Prepares the Classic lists. A record whose board, colours and tray lists have their full
// sizes keeps them (an absent or short startIds is filled up with empty entries); otherwise
// all five lists are created empty and true is returned: the caller must then save, since
// the stored Classic game no longer matches. Scores, levels and settings are never touched.
bool CreatDataNewModeClassic(DataSaveModule& record);

}  // namespace tess
