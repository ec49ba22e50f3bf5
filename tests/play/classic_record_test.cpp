// The Classic game's fields of the save record, seen from one play scene: the wipe after a loss,
// what a write takes from a board whose lines are still breaking, and stored values a player's
// game must survive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "pieces/block_color_define.h"
#include "support/play_fixture.h"

namespace tess {
namespace {

using testing::PlayScene;
using testing::Shape;
using testing::SingleCell;

// Flattens the matrix with the first index outermost, so cell (i, j) lands at i * 5 + j and (2, 3)
// becomes entry 13. The tests use it both to fill a record and to compute what a write should have
// stored, so its order must match the record's.
TrayShape Stored(const PieceMatrix& matrix) {
    TrayShape shape;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) shape.push_back(matrix(i, j));
    }
    return shape;
}

const PieceMatrix kCorner = Shape({".....", ".....", "..##.", "..#..", "....."});

// A game in progress: a score, two blocks and a tray with a recorded shape.
void GameInProgress(DataSaveModule& record) {
    // Board entries are indexed x * 10 + y: 12 is cell (1, 2) and 57 is cell (5, 7). Only slot 0
    // gets a shape here; slots 1 and 2 keep the record's own entries.
    record.CurrentScore = 30;
    (*record.board)[12] = 1;
    (*record.boardColor)[12] = 3;
    (*record.board)[57] = 1;
    (*record.boardColor)[57] = 6;
    (*record.startIds)[0] = Stored(kCorner);
    *record.startBlockColor = {2, 4, 5};
}

// Runs both writing calls on a game marked as failed. Each must save exactly once and clear the
// Classic fields of the record, while the controller's score and the blocks on screen stay as they
// were. Each case gets its own scene, because the first wipe would leave the second nothing to
// clear.
TEST(ClassicWipeTest, AWriteOrAFreshGameAfterALossWipesTheStoredGameButKeepsTheFinalScore) {
    struct Case {
        const char* name;
        std::function<void(GameplayControl&)> write;
    };
    const Case cases[] = {
        {"write", [](GameplayControl& c) { c.InitDataAndSave(); }},
        {"fresh game", [](GameplayControl& c) { c.InitDataAndSaveReset(); }},
    };
    for (const Case& c : cases) {
        PlayScene scene;
        // The record has to be filled before Start, which builds the board and score from it; the
        // 30 points and the block at (1, 2) checked below come from here.
        GameInProgress(scene.record);
        GameplayControl& controller = scene.Start();
        // Counted after Start, since starting can itself write when a slot without a stored shape
        // is dealt afresh.
        const int savesBefore = scene.saves;
        controller.IsFailed = true;
        c.write(controller);
        EXPECT_EQ(scene.saves, savesBefore + 1) << c.name;
        EXPECT_EQ(scene.record.CurrentScore, 0) << c.name;
        EXPECT_EQ(*scene.record.board, std::vector<int32_t>(100, 0)) << c.name;
        EXPECT_EQ(*scene.record.boardColor, std::vector<int32_t>(100, 0)) << c.name;
        // Three slots, each with an empty shape, rather than an empty list.
        EXPECT_EQ(*scene.record.startIds, std::vector<TrayShape>(3)) << c.name;
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into more macro arguments.
        EXPECT_EQ(*scene.record.startBlockColor, (std::vector<int32_t>{-1, -1, -1})) << c.name;
        EXPECT_EQ(*scene.record.startBlockVisible, (std::vector<int32_t>{1, 1, 1})) << c.name;
        EXPECT_EQ(controller.Score(), 30) << c.name << ": the game-over popup reads it";
        EXPECT_TRUE(scene.Cell(1, 2).haveBlockCell) << c.name << ": the board on screen stays";
    }
}

// The record holds a Classic game while another mode is played, so a stray write or wipe would
// show as a difference. Both writing calls are tried in a running game, and the plain write again
// after a loss.
TEST(ClassicWipeTest, AChallengeGameNeverTouchesTheClassicGameInTheRecord) {
    PlayScene scene;
    GameInProgress(scene.record);
    scene.record.ModeGame = 2;
    const DataSaveModule before = scene.record;
    GameplayControl& controller = scene.Start();
    controller.InitDataAndSave();
    controller.InitDataAndSaveReset();
    controller.IsFailed = true;
    controller.InitDataAndSave();
    EXPECT_EQ(scene.record, before);
    // The count runs from the scene's creation, so Start must not save in this mode either.
    EXPECT_EQ(scene.saves, 0);
}

TEST(ClassicWriteTest, BlocksOfALineStillBreakingAtTheWriteAreNotStored) {
    PlayScene scene;
    GameplayControl& controller = scene.Start();
    // Row 4 and column 6 full but for their crossing: one cell completes both, 19 blocks whose
    // breaks are staggered past the moment of the write.
    for (int i = 0; i < 10; ++i) {
        // Both conditions leave out (6, 4), giving 9 + 9 = 18 blocks; the dragged cell is the
        // nineteenth.
        if (i != 6) scene.PlaceBlock(i, 4, BlockColor::BC_1);
        if (i != 4) scene.PlaceBlock(6, i, BlockColor::BC_1);
    }
    // Lies on neither line, so it is the one block that must survive into the record, as entry 0
    // with colour 5.
    scene.PlaceBlock(0, 0, BlockColor::BC_5);
    scene.Deal(0, SingleCell(), BlockColor::BC_3);
    scene.DragTo(0, 6, 4);
    const int savesBefore = scene.saves;
    // Stepping one frame at a time stops at the first write, while later breaks are still pending.
    // A fixed longer wait could let them all finish, and the bound of 120 frames ends the loop if
    // no write comes.
    for (int frame = 0; frame < 120 && scene.saves == savesBefore; ++frame) scene.app.Frames(1);
    ASSERT_GT(scene.saves, savesBefore) << "the move was written";
    bool stillBreaking = false;
    for (int i = 0; i < 10; ++i) stillBreaking = stillBreaking || scene.Cell(i, 4).haveBlockCell;
    EXPECT_TRUE(stillBreaking) << "the case needs a block that has not broken yet at the write";
    std::vector<int32_t> expected(100, 0);
    expected[0] = 1;
    EXPECT_EQ(*scene.record.board, expected);
    EXPECT_EQ((*scene.record.boardColor)[0], 5);
    // Entry 64 is the dropped cell itself: its colour is cleared along with its block.
    EXPECT_EQ((*scene.record.boardColor)[6 * 10 + 4], 0);
    EXPECT_EQ(scene.record.CurrentScore, controller.Score());
    scene.app.Seconds(0.3f);
    EXPECT_FALSE(scene.Cell(0, 4).haveBlockCell) << "and on screen it is gone too";
}

// Notes each lose test, the step of a move that comes one frame before its write.
class WatchingControl : public GameplayControl {
public:
    // Counts the call and then runs the real test, so the game behaves as it would without the
    // watcher.
    void CheckLose() override {
        ++loseTests;
        GameplayControl::CheckLose();
    }
    int loseTests = 0;
};

TEST(ClassicWriteTest, APieceLiftedInTheFrameBeforeTheWriteIsStoredAsStillInTheTray) {
    PlayScene scene;
    WatchingControl* control = nullptr;
    // The hook has to be set before Start; `control` stays null until it runs, and the node owns
    // the component.
    scene.options.addController = [&](Node& node) -> GameplayControl& {
        control = &node.AddComponent<WatchingControl>();
        return *control;
    };
    scene.Start();
    scene.Deal(0, SingleCell());
    scene.Deal(1, kCorner, BlockColor::BC_4);
    scene.DragTo(0, 0, 0);
    // Both counts are taken after the drag, so that the loop and the save check see only what this
    // move causes.
    const int loseTests = control->loseTests;
    const int saves = scene.saves;
    for (int frame = 0; frame < 120 && control->loseTests == loseTests; ++frame) scene.app.Frames(1);
    ASSERT_GT(control->loseTests, loseTests);
    // The write waits one frame after the lose test; the player takes up slot 1 in it.
    scene.app.PressAt(scene.Tray(1).node().Position());
    // This one frame handles the press and also carries the pending write. The three checks after
    // it confirm that overlap: the proxy is shown, the tray piece is hidden, and one save has
    // happened.
    scene.app.Frames(1);
    ASSERT_TRUE(scene.Proxy().node().ActiveSelf());
    ASSERT_FALSE(scene.Tray(1).node().ActiveSelf());
    ASSERT_EQ(scene.saves, saves + 1);
    // The lifted piece's node is inactive at this moment, so a write going by the node's active
    // state alone would store 0 and lose the piece.
    EXPECT_EQ((*scene.record.startBlockVisible)[1], 1);
    EXPECT_EQ((*scene.record.startIds)[1], Stored(kCorner));
    EXPECT_EQ((*scene.record.startBlockColor)[1], 4);
    EXPECT_EQ((*scene.record.startBlockVisible)[0], 0) << "the piece put down is gone";
}

// Each case alters a new scene's record before Start, checks what appears, and may name a fragment
// expected in the log.
TEST(ClassicRestoreTest, StoredValuesNoGameCouldWriteStillGiveAPlayableGameAndALogLine) {
    struct Case {
        const char* name;
        std::function<void(DataSaveModule&)> store;
        std::function<void(PlayScene&)> check;
        const char* logged;  // nullptr: nothing to log
    };
    const Case cases[] = {
        {"an unknown block colour shows colour 0 instead of an invisible block",
         [](DataSaveModule& r) {
             (*r.board)[3 * 10 + 7] = 1;
             (*r.boardColor)[3 * 10 + 7] = 99;
         },
         [](PlayScene& s) {
             EXPECT_TRUE(s.Cell(3, 7).haveBlockCell);
             EXPECT_EQ(s.Cell(3, 7).gridCol, BlockColor::BC_0);
             EXPECT_EQ(s.Cell(3, 7).BlockSprite(),
                       BlockColorDefine::Instance().GetBlockSpriteByColor(BlockColor::BC_0));
         },
         "has colour 99"},
        {"an unknown piece colour takes the colour of its slot",
         [](DataSaveModule& r) {
             (*r.startIds)[1] = Stored(kCorner);
             (*r.startBlockColor)[1] = 12;
         },
         [](PlayScene& s) {
             // Only the colour is replaced; the stored shape is kept.
             EXPECT_EQ(s.Tray(1).MatrixMoveBlock, kCorner);
             EXPECT_EQ(s.Tray(1).blockColor(), s.Controller().ListColorBlock[1]);
         },
         "has colour 12"},
        {"a shape without a filled cell is dealt afresh",
         [](DataSaveModule& r) { (*r.startIds)[2] = TrayShape(25, 0); },
         [](PlayScene& s) {
             // The stored shape has the full 25 entries, so its length alone does not show that it
             // is unusable.
             EXPECT_TRUE(s.Tray(2).node().ActiveSelf());
             EXPECT_GT(CountFilledCells(s.Tray(2).MatrixMoveBlock), 0);
         },
         nullptr},
        {"a tray with every piece played is dealt anew",
         [](DataSaveModule& r) {
             *r.startBlockVisible = {0, 0, 0};
         },
         [](PlayScene& s) {
             for (int slot = 0; slot < 3; ++slot) {
                 EXPECT_TRUE(s.Tray(slot).node().ActiveSelf()) << slot;
                 EXPECT_GT(CountFilledCells(s.Tray(slot).MatrixMoveBlock), 0) << slot;
             }
         },
         "holds no piece"},
        {"short tray lists read as pieces still in their slots",
         [](DataSaveModule& r) {
             // Slots 1 and 2 now have no entry in either list; a missing visibility entry has to
             // count as shown.
             r.startBlockVisible->resize(1);
             r.startBlockColor->resize(1);
         },
         [](PlayScene& s) {
             for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(s.Tray(slot).node().ActiveSelf()) << slot;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayScene scene;
        c.store(scene.record);
        // Has to exist before Start, because the restore logs its messages there.
        LogCapture log;
        scene.Start();
        c.check(scene);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        // Whatever was dealt afresh is written at once, and the record reads back as on screen.
        for (int slot = 0; slot < 3; ++slot) {
            const Block& piece = scene.Tray(slot);
            // With no save the record still holds the values the case put in, and an inactive slot
            // shows no piece to compare.
            if (!piece.node().ActiveSelf() || scene.saves == 0) continue;
            EXPECT_EQ((*scene.record.startIds)[static_cast<size_t>(slot)], Stored(piece.MatrixMoveBlock))
                << slot;
            EXPECT_EQ((*scene.record.startBlockColor)[static_cast<size_t>(slot)], ToInt(piece.blockColor()))
                << slot;
        }
    }
}

}  // namespace
}  // namespace tess
