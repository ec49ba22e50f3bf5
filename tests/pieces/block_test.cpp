// The draggable piece: recentring, turns, colour and tint, the appear effect, the press rules
// and the rotation booster.
#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "support/play_fixture.h"

namespace tess {
namespace {

using testing::PlayScene;
using testing::Shape;
using testing::SingleCell;

// One shape with the centre expected for it, measured in cells from the middle cell of the 5 by 5
// matrix, x to the right and y up, although rows are written downwards.
struct RecentreCase {
    const char* name;
    PieceMatrix shape;
    float x, y;  // expected PossCenter
};

class RecentreTest : public ::testing::TestWithParam<RecentreCase> {};

// The children are shifted by minus the centre, which brings the middle of the box to the piece's
// own origin. The box spans the filled cells and the anchor, the middle cell, even when that one
// is empty.
TEST_P(RecentreTest, TheCentringBoxAlwaysHoldsTheAnchorCell) {
    const RecentreCase& c = GetParam();
    PlayScene scene;
    scene.Start(0);
    Block& piece = scene.Deal(0, c.shape);
    EXPECT_FLOAT_EQ(piece.PossCenter.x, c.x);
    EXPECT_FLOAT_EQ(piece.PossCenter.y, c.y);
    EXPECT_FLOAT_EQ(piece.ChildParent->localPosition.x, -c.x);
    EXPECT_FLOAT_EQ(piece.ChildParent->localPosition.y, -c.y);
    // The free function works from the matrix alone and has to agree with what the piece worked
    // out for itself.
    const PiecePoint expected = ComputePossCenter(c.shape);
    EXPECT_FLOAT_EQ(piece.PossCenter.x, expected.x);
    EXPECT_FLOAT_EQ(piece.PossCenter.y, expected.y);
    // A recentring that added to the present shift instead of replacing it would drift on this
    // second call.
    piece.SetPossBlock();
    EXPECT_FLOAT_EQ(piece.PossCenter.x, c.x) << "recentring twice gives the same centre";
    EXPECT_FLOAT_EQ(piece.PossCenter.y, c.y);
}

// With the anchor at 0, a lone cell at the bottom right spans 0 to 2 across and 0 to -2 down, so
// its centre is (1, -1), not (2, -2). The square spans 0 to 1 and 0 to -1, giving (0.5, -0.5). The
// names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RecentreTest,
    ::testing::Values(
        RecentreCase{"Centre", SingleCell(), 0, 0},
        RecentreCase{"OnlyBottomRight", Shape({".....", ".....", ".....", ".....", "....#"}), 1, -1},
        RecentreCase{"OnlyTopLeft", Shape({"#....", ".....", ".....", ".....", "....."}), -1, 1},
        RecentreCase{"FullRow", Shape({".....", ".....", "#####", ".....", "....."}), 0, 0},
        RecentreCase{"SquareRightBelow", Shape({".....", ".....", "..##.", "..##.", "....."}), 0.5f, -0.5f},
        RecentreCase{"ColumnAbove", Shape({"..#..", "..#..", ".....", ".....", "....."}), 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlockTest, AHiddenPieceRecentresOnTheAnchorAlone) {
    PlayScene scene;
    scene.Start(0);
    Block& piece = scene.Deal(0, Shape({".....", ".....", ".....", ".....", "....#"}));
    piece.node().SetActive(false);
    // On a shown piece this shape gives (1, -1). Code that wants the shape's centre has to show
    // the piece before it recentres.
    piece.SetPossBlock();
    EXPECT_FLOAT_EQ(piece.PossCenter.x, 0);
    EXPECT_FLOAT_EQ(piece.PossCenter.y, 0);
}

TEST(BlockTest, FourTurnsGiveBackEveryShapeAndTheShownCellsFollowTheMatrix) {
    PlayScene scene;
    scene.Start(0);
    const std::vector<PieceMatrix>& catalogue = scene.Controller().listBlockData();
    // Guards the loop below, which would pass without checking anything on an empty catalogue.
    ASSERT_GT(catalogue.size(), 1u);
    Block& piece = scene.Tray(0);
    for (const PieceMatrix& shape : catalogue) {
        piece.InitBlock(shape);
        for (int turn = 0; turn < 4; ++turn) {
            // A turn must change the matrix and the shown cells together, so all 25 cells are
            // compared after each one.
            piece.rotateMatrixLeft();
            for (int i = 0; i < 5; ++i) {
                for (int j = 0; j < 5; ++j)
                    ASSERT_EQ(piece.IsCellShown(i, j), piece.MatrixMoveBlock.IsFilled(i, j));
            }
        }
        EXPECT_EQ(piece.MatrixMoveBlock, shape);
        // Left then right must cancel out, which four left turns alone would not show about the
        // right turn.
        piece.rotateMatrixLeft();
        piece.rotateMatrixRight();
        EXPECT_EQ(piece.MatrixMoveBlock, shape);
    }
}

TEST(BlockTest, ATurnToTheLeftIsClockwiseOnScreen) {
    PlayScene scene;
    scene.Start(0);
    Block& piece = scene.Deal(0, Shape({"#....", ".....", ".....", ".....", "....."}));
    piece.rotateMatrixLeft();
    // The first index is the column from the left and the second the row from the top, so (0, 0)
    // moves to (4, 0).
    EXPECT_TRUE(piece.MatrixMoveBlock.IsFilled(4, 0)) << "top left goes to top right";
}

TEST(BlockTest, ColourReachesHiddenCellsSoATurnShowsTheRightSprite) {
    PlayScene scene;
    scene.Start(0);
    Block& piece = scene.Deal(0, Shape({"#....", ".....", ".....", ".....", "....."}), BlockColor::BC_5);
    EXPECT_FALSE(piece.IsCellShown(4, 0));
    // The sprite is set on hidden cells as well, because a turn changes which cells are shown and
    // does not colour them again.
    EXPECT_EQ(piece.listBlockCell[4][0]->sprite, "block_blue");
    piece.rotateMatrixLeft();
    EXPECT_TRUE(piece.IsCellShown(4, 0));
    EXPECT_EQ(piece.listBlockCell[4][0]->sprite, "block_blue");
}

// The clear-block piece looks like no colour piece, in the tray and in hand, and the next shape
// dealt into its slot takes its colour back.
TEST(BlockTest, AClearBlockPieceHasItsOwnLookUntilTheNextDeal) {
    PlayScene scene;
    scene.Start(0);
    // Three cells in row 2, columns 1 to 3; cell [4][0], checked below, is one of the hidden ones.
    const PieceMatrix bar = Shape({".....", ".....", ".###.", ".....", "....."});
    Block& piece = scene.Deal(0, bar, BlockColor::BC_5);
    piece.SetIsClearBlock();
    EXPECT_EQ(piece.listBlockCell[2][2]->sprite, "block_clear");
    EXPECT_EQ(piece.listBlockCell[4][0]->sprite, "block_clear") << "hidden cells too, for a turn";

    scene.app.PressAt(piece.node().Position());
    // The button is still held here, so the proxy is in hand and can be looked at.
    scene.app.Seconds(0.2f);
    ASSERT_TRUE(scene.Proxy().node().ActiveSelf());
    EXPECT_EQ(scene.Proxy().listBlockCell[2][2]->sprite, "block_clear");
    // The proxy takes over the look but not the flag, so code that needs to know must ask the
    // piece in the slot.
    EXPECT_FALSE(scene.Proxy().IsBlockClear()) << "the piece in the slot is the clear-block piece";
    scene.app.Release();
    // Leaves time for the release to play out before the slot is dealt again.
    scene.app.Seconds(0.5f);

    Block& next = scene.Deal(0, bar, BlockColor::BC_5);
    EXPECT_FALSE(next.IsBlockClear());
    EXPECT_EQ(next.listBlockCell[2][2]->sprite, "block_blue");
}

TEST(BlockTest, APieceThatFitsNowhereIsFaded) {
    PlayScene scene;
    scene.Start(0);
    Block& piece = scene.Deal(0, SingleCell());
    piece.SetHaveMatchPos(false);
    EXPECT_FLOAT_EQ(piece.listBlockCell[2][2]->color.a, 0.4f);
    // An empty cell of the matrix fades too, so a later turn cannot bring up a cell at full
    // strength.
    EXPECT_FLOAT_EQ(piece.listBlockCell[0][0]->color.a, 0.4f);
    piece.SetHaveMatchPos(true);
    EXPECT_FLOAT_EQ(piece.listBlockCell[2][2]->color.a, 1.0f);
}

TEST(BlockTest, TheAppearEffectGrowsThePieceInFifteenOrSixteenFrames) {
    PlayScene scene;
    scene.Start(0);
    Block& piece = scene.Deal(0, SingleCell());
    piece.NewBlockEffect();
    EXPECT_FLOAT_EQ(piece.node().localScale.x, 0);
    int frames = 0;
    // The cap of 100 makes an effect that never reaches tray size fail the test instead of hanging
    // it. The small tolerance keeps rounding from adding a frame.
    while (piece.node().localScale.x < 0.45f - 1e-6f && frames < 100) {
        scene.app.Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 16);
    EXPECT_FLOAT_EQ(piece.node().localScale.x, 0.45f);
}

TEST(BlockTest, APieceHiddenWhileGrowingComesBackAtTraySize) {
    PlayScene scene;
    scene.Start(0);
    Block& piece = scene.Deal(0, SingleCell());
    piece.NewBlockEffect();
    scene.app.Frames(5);
    // Five frames in, the piece is only part grown. If hiding it merely stopped the effect, it
    // would come back at that smaller size.
    piece.node().SetActive(false);
    piece.node().SetActive(true);
    EXPECT_FLOAT_EQ(piece.node().localScale.x, 0.45f);
}

TEST(BlockTest, AShakenPieceBreaksEveryShownCellIntoItsColoursEffect) {
    PlayScene scene;
    scene.Start(0);
    Block& piece = scene.Deal(0, Shape({".....", ".....", ".###.", ".....", "....."}), BlockColor::BC_1);
    // The scene may already hold spawned nodes, so the effects are counted from here.
    const size_t spawnedBefore = scene.app.engine().pool.SpawnedCount();
    piece.ShakeBlock(0.2f);
    scene.app.Seconds(0.1f);
    EXPECT_TRUE(piece.IsCellShown(2, 2)) << "still shaking";
    // 0.25 s in all, past the 0.2 s of shaking: the three shown cells are gone and each has
    // spawned one effect.
    scene.app.Seconds(0.15f);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(piece.IsCellShown(i, 2)) << i;
    EXPECT_EQ(scene.app.engine().pool.SpawnedCount(), spawnedBefore + 3);
}

TEST(BlockColorDefineTest, BreakEffectGrowsWithTheLinesOfTheMove) {
    PlayScene scene;
    scene.Start(0);
    const BlockColorDefine& registry = BlockColorDefine::Instance();
    // A reference, not a copy: the cases compare addresses, and the registry returns pointers to
    // its own templates.
    const auto& entry = registry.listBlockColorStruct.at(2);
    // Up to one line gives the first effect, two the second, and three or more the third, so -1
    // and 7 are covered by the ends of the range.
    const std::pair<int, const NodeTemplate*> cases[] = {{-1, &entry.breakEffect1}, {0, &entry.breakEffect1},
                                                         {1, &entry.breakEffect1},  {2, &entry.breakEffect2},
                                                         {3, &entry.breakEffect3},  {7, &entry.breakEffect3}};
    for (const auto& [lines, expected] : cases) {
        EXPECT_EQ(registry.GetBreakEffectByColor(entry.col, lines), expected) << lines << " lines";
    }
    // A colour without an entry gives no effect and an empty sprite name rather than an error, so
    // callers have to allow for a null template.
    EXPECT_EQ(registry.GetBreakEffectByColor(ToBlockColor(9), 1), nullptr);
    EXPECT_EQ(registry.GetBlockSpriteByColor(ToBlockColor(-1)), "");
}

// One situation at the moment of the press: arrange changes a piece that could be dragged, and
// starts says whether the drag should still begin.
struct RefusalCase {
    const char* name;
    std::function<void(PlayScene&, Block&)> arrange;
    bool starts;
};

class SetBlockMoveTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SetBlockMoveTest, APressStartsADragOnlyWhenNothingForbidsIt) {
    const RefusalCase& c = GetParam();
    PlayScene scene;
    GameplayControl& controller = scene.Start();
    Block& piece = scene.Deal(1, SingleCell());
    c.arrange(scene, piece);
    // Noted after arrange, since one case shows the proxy itself. A refusal must leave it as it
    // was, not necessarily hidden.
    const bool proxyShownBefore = scene.Proxy().node().ActiveSelf();
    // Dealing and arranging may have played sounds; only those of the press should count.
    scene.app.audio().ClearHistory();
    piece.SetBlockMove();
    // startBlock, canMoveBlock and the sound must agree: a refused press may not leave one of them
    // set as if a drag had begun.
    EXPECT_EQ(controller.startBlock() == &piece, c.starts);
    EXPECT_EQ(controller.canMoveBlock, c.starts);
    EXPECT_EQ(scene.app.audio().HasPlayed("BlockSelect"), c.starts);
    if (c.starts) {
        EXPECT_FALSE(piece.node().ActiveSelf()) << "the slot looks empty while the proxy is dragged";
        EXPECT_TRUE(scene.Proxy().node().ActiveSelf());
    } else {
        EXPECT_EQ(scene.Proxy().node().ActiveSelf(), proxyShownBefore);
    }
}

// Each refusal breaks a single condition, so a failure points at the check that is missing. For
// the lift-out a made-up handle is enough, as it only has to be non-empty. The last case combines
// two states: a clear-block piece may be dragged even when it fits nowhere.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetBlockMoveTest,
    ::testing::Values(
        RefusalCase{"Usable", [](PlayScene&, Block&) {}, true},
        RefusalCase{"PlayLocked", [](PlayScene& s, Block&) { s.Controller().IsFailed = true; }, false},
        RefusalCase{"ProxyAlreadyShown", [](PlayScene& s, Block&) { s.Proxy().node().SetActive(true); },
                    false},
        RefusalCase{"PieceHidden", [](PlayScene&, Block& p) { p.node().SetActive(false); }, false},
        RefusalCase{"LiftOutRunning",
                    [](PlayScene& s, Block&) { s.Controller().blockMoveOutCoroutine = {99}; }, false},
        RefusalCase{"FitsNowhere", [](PlayScene&, Block& p) { p.SetHaveMatchPos(false); }, false},
        RefusalCase{"FitsNowhereButClearsBlocks",
                    [](PlayScene&, Block& p) {
                        p.SetHaveMatchPos(false);
                        p.SetIsClearBlock();
                    },
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RotationBoosterTest, AShortTapTurnsThePieceAndALongPressDragsItInstead) {
    // A bar, because a turn changes it; a single cell in the middle would look the same either
    // way.
    const PieceMatrix bar = Shape({".....", ".....", ".###.", ".....", "....."});
    // The two times lie on either side of the limit between a tap and a drag. Each runs in its own
    // scene, so the first cannot affect the second.
    for (const auto& [seconds, turns] : {std::pair{0.25f, true}, {0.35f, false}}) {
        PlayScene scene;
        GameplayControl& controller = scene.Start();
        Block& piece = scene.Deal(0, bar);
        controller.IsBoosterRotation = true;
        scene.app.PressAt(piece.node().Position());
        scene.app.Seconds(seconds);
        // Checked while still pressed: the long press has already put the proxy in hand, and the
        // short one has not.
        EXPECT_EQ(scene.Proxy().node().ActiveSelf(), !turns) << seconds << " s";
        scene.app.Release();
        // Lets the turn, or the piece's way back, finish before the result is read.
        scene.app.Seconds(0.5f);
        EXPECT_EQ(piece.MatrixMoveBlock == rotateMatrixLeft(bar), turns) << seconds << " s";
        if (turns) {
            EXPECT_TRUE(piece.node().ActiveSelf());
            // The turn now lives in the matrix. A node left rotated as well would show the piece
            // turned twice.
            EXPECT_FLOAT_EQ(piece.node().localRotation, 0);
            EXPECT_TRUE(controller.IsBoosterRotation) << "a turn does not disarm the booster";
            EXPECT_TRUE(scene.app.audio().HasPlayed("PutBlock"));
        }
    }
}

}  // namespace
}  // namespace tess
