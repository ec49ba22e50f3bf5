// The win test of a Challenge level: the quest steps a cell takes when it counts (raise, win test,
// the top bar's redraw) and the two halves of the test, CheckWin locking play and ShowWin
// starting the win once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/play_sound.h"
#include "play/quest_steps.h"
#include "support/play_fixture.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

using testing::PlayScene;

// A started play scene switched to Challenge scoring, with the clips it plays recorded.
class QuestBoard {
public:
    QuestBoard() {
        SetSoundPlayer([this](const std::string& clip, float) { sounds.push_back(clip); });
        scene.Start();
        scene.HideTray();
        scene.record.ModeGame = 2;
        Controller().IsFailed = false;
    }
    ~QuestBoard() { SetSoundPlayer(nullptr); }
    QuestBoard(const QuestBoard&) = delete;
    QuestBoard& operator=(const QuestBoard&) = delete;

    GameplayControl& Controller() { return scene.Controller(); }
    MapInfor& Level() { return Controller().ListMap[0]; }
    void OpenQuest(QuestKind kind, int target) {
        Level().*Quest(kind).target = target;
        scene.OpenQuestPanel(Controller().*Quest(kind).icon);
    }
    // Row 9 full but for [6, 9], then a single cell there: 1 cell and a line bonus of 10.
    void ClearARow() {
        for (int x = 0; x < 10; ++x) {
            if (x != 6) scene.PlaceBlock(x, 9);
        }
        scene.Cell(6, 9).Init(testing::SingleCell(), true, false, false, false);
    }
    int Count(const std::string& clip) const {
        int count = 0;
        for (const std::string& played : sounds) count += played == clip ? 1 : 0;
        return count;
    }

    std::vector<std::string> sounds;  // declared first: the scene's teardown may still play
    PlayScene scene;
};

TEST(WinTest, TheRaiseThatMeetsTheLastQuestLocksPlayAndTheRedrawStartsTheWin) {
    struct Case {
        const char* name;
        int scoreBefore;
        int blockTarget;  // a block quest whose panel stays hidden: it is never counted
        bool won;
    };
    const Case cases[] = {
        {"the placement reaches the score target", 45, 0, true},
        {"the placement falls short", 20, 0, false},
        {"a quest without a panel is still a quest to meet", 45, 5, false},
    };
    for (const Case& c : cases) {
        QuestBoard board;
        GameplayControl& controller = board.Controller();
        board.OpenQuest(QuestKind::Score, 50);
        board.Level().CountQuestBlock = c.blockTarget;
        controller.QuestScore = c.scoreBefore;
        SetShown(&board.scene.Proxy().node(), true);
        board.ClearARow();

        EXPECT_EQ(controller._isWin, c.won) << c.name;
        EXPECT_EQ(controller.IsFailed, c.won) << c.name;
        EXPECT_EQ(board.scene.Proxy().node().ActiveSelf(), !c.won) << c.name << ": the proxy";
        EXPECT_EQ(board.Count("QuestTheEnd"), c.won ? 1 : 0) << c.name;
        EXPECT_EQ(controller._isShowWin, c.won) << c.name;
        EXPECT_EQ(board.Count("PopupClear"), c.won ? 1 : 0) << c.name << ": the win sequence";
    }
}

TEST(WinTest, ALostGameIsNotLockedAgainAndTheWinStartsOnce) {
    QuestBoard board;
    GameplayControl& controller = board.Controller();
    board.OpenQuest(QuestKind::Dog, 3);
    controller.IsFailed = true;
    RaiseQuest(controller, QuestKind::Dog, 3);
    EXPECT_FALSE(controller._isWin) << "the lose sequence keeps the game";
    EXPECT_EQ(board.Count("QuestTheEnd"), 0);

    controller.IsFailed = false;
    RaiseQuest(controller, QuestKind::Dog, 1);
    ASSERT_TRUE(controller._isWin);
    RedrawQuests();
    RedrawQuests();
    EXPECT_EQ(board.Count("PopupClear"), 1) << "one win sequence for two redraws";
    EXPECT_EQ(controller.QuestDog, 3) << "the redraw lowers a counter past its target";
}

}  // namespace
}  // namespace tess
