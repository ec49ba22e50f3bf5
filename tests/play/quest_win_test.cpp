// Every quest kind that cleared lines collect can be won: a small level with one such obstacle
// and its quest, its bottom row filled a cell at a time as a player would, ends in a win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/item_kind.h"
#include "support/challenge_fixture.h"

namespace tess {
namespace {

using testing::ChallengeScene;
using testing::LevelFrom;

struct Case {
    const char* name;
    std::vector<std::string> bottom;  // the board's last rows, five cells wide
    const char* layer;                // a layer over the last row, or nullptr
    const char* quest;                // the quest's field of the level file
    int target;
};

const Case kCases[] = {
    {"cat", {"B c1 B B ."}, nullptr, "CountQuest", 1},
    {"iron box", {"B I1 B B ."}, nullptr, "CountQuestIronBox", 1},
    {"ice", {"B B B B ."}, "LevelIceNormal", "CountQuestIce", 1},
    {"ghost", {"B G B B ."}, nullptr, "CountQuestGosh", 1},
    {"big bubble", {"B B B B ."}, "LevelBubbleBig", "CountQuestBubbleBig", 1},
    {"cake", {"CK ck . . .", "ck ck . . .", "B B B B ."}, nullptr, "CountQuestCakeCream", 1},
    {"brick", {"K1 . . . .", "B B B B ."}, nullptr, "CountQuestBrick", 1},
    {"red box", {"B Or B B ."}, nullptr, "CountQuestBoxRed", 1},
    {"yellow box", {"B Oy B B ."}, nullptr, "CountQuestBoxYellow", 1},
    {"blue box", {"B Ob B B ."}, nullptr, "CountQuestBoxBlue", 1},
    {"cross bomb", {"B S1 B B ."}, nullptr, "CountQuestBoomSp1", 1},
    {"square bomb", {"B S2 B B ."}, nullptr, "CountQuestBoomSp2", 1},
    {"rocket", {"B R B B ."}, nullptr, "CountQuestRocket", 1},
    {"blocks", {"B B B B ."}, nullptr, "CountQuestBlock", 4},
};

// Five empty rows over the case's own, so that whatever the game deals first has room.
MapInfor CaseLevel(const Case& c) {
    constexpr int kRoomRows = 5;
    std::string board, layer;
    for (int y = 0; y < kRoomRows; ++y) {
        board += "\". . . . .\", ";
        layer += "\". . . . .\", ";
    }
    for (size_t y = 0; y < c.bottom.size(); ++y) {
        board += "\"" + c.bottom[y] + "\"" + (y + 1 < c.bottom.size() ? ", " : "");
        layer += y + 1 < c.bottom.size() ? "\". . . . .\", " : "\". 1 . . .\"";
    }
    std::string text = "{\"board\": [" + board + "], \"" + c.quest + "\": " + std::to_string(c.target);
    if (c.layer != nullptr) text += std::string(", \"layers\": {\"") + c.layer + "\": [" + layer + "]}";
    return LevelFrom(text + "}");
}

// Enough full rows for the strongest obstacle here, a cake of four layers.
constexpr int kRounds = 6;

TEST(QuestWinTest, EachQuestCollectedByClearedLinesCanBeWon) {
    for (const Case& c : kCases) {
        ChallengeScene game({MapInfor{}, CaseLevel(c)});
        GameplayControl& controller = game.Play(1);
        const int bottom = controller.SizeMatrixY - 1;
        for (int round = 0; round < kRounds && !controller._isWin; ++round) {
            for (int x = 0; x < controller.SizeMatrixX && !controller._isWin; ++x) {
                const Grid& cell = game.Cell(x, bottom);
                if (cell.IsFreeForPiece() && !cell.haveBlockCell) game.PlaceSingle(x, bottom);
            }
            game.scene.app.Seconds(1.0f);
        }
        EXPECT_TRUE(controller._isWin) << c.name;
    }
}

}  // namespace
}  // namespace tess
