// One move as the player makes it: press a tray piece, drag it, release it. The order of the
// steps that follow a placement, the 1.0 rule of the nearest cell, and the ways a piece returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/item_kind.h"
#include "play/play_sound.h"
#include "play/tutorial_link.h"
#include "support/play_fixture.h"
#include "ui/top_adsbar.h"

namespace tess {
namespace {

using testing::PlayScene;
using testing::Shape;
using testing::SingleCell;

// Writes every step of a move that the controller hands to a later feature into a journal,
// with what the board and the proxy looked like at that moment.
class RecordingControl : public GameplayControl {
public:
    explicit RecordingControl(std::vector<std::string>* journal) : journal_(journal) {}

    void SpendMove() override { Note("move limit"); }
    void NoLineSteps() override {
        Note("no-line steps");
        GameplayControl::NoLineSteps();
    }
    void SpawnItem() override { Note("spawn item"); }
    void CreateNewStartBlock() override {
        Note("tray refill");
        GameplayControl::CreateNewStartBlock();
    }
    void CheckHaveStartBlockMatch() override { Note("fit scan"); }
    void CheckLose() override { Note("lose test"); }
    void InitDataAndSave() override { Note("classic save"); }
    // Played inside the placement itself, before the steps that follow it.
    void SoundEat() override { Note("line sound", false); }

    // Starts a fresh record of one move.
    void StartRecording() {
        journal_->clear();
        times.clear();
        filledAtFirstStep = -1;
        proxyShownAtFirstStep = true;
        resets_ = TopAdsBar != nullptr ? TopAdsBar->resetCount : 0;
    }
    // Notes a booster reset that came after the last step.
    void FinishRecording() { Note("", false); }

    bool proxyShownAtFirstStep = true;
    int filledAtFirstStep = -1;
    std::vector<double> times;

private:
    void Note(const std::string& step, bool afterPlacement = true) {
        if (afterPlacement && filledAtFirstStep < 0) {
            proxyShownAtFirstStep = moveBlock->node().ActiveSelf();
            filledAtFirstStep = 0;
            for (Grid* grid : ListAllGrids) filledAtFirstStep += grid->haveBlockCell ? 1 : 0;
        }
        if (TopAdsBar != nullptr && TopAdsBar->resetCount != resets_) {
            resets_ = TopAdsBar->resetCount;
            journal_->push_back("booster reset");
            times.push_back(Engine::Get().time.time);
        }
        if (step.empty()) return;
        journal_->push_back(step);
        times.push_back(Engine::Get().time.time);
    }
    std::vector<std::string>* journal_;
    int resets_ = 0;
};

class ScriptedTutorial : public TutorialLink {
public:
    explicit ScriptedTutorial(std::vector<std::string>* journal) : journal_(journal) {}
    bool isShowingTutorial() const override { return showing; }
    int Count() const override { return count; }
    void SetCount(int value) override {
        count = value;
        journal_->push_back("tutorial step " + std::to_string(value));
    }
    int TutorialGridX() const override { return x; }
    int TutorialGridY() const override { return y; }
    bool IsHandShown() const override { return true; }
    void SetHandRendererEnabled(bool enabled) override { handEnabled = enabled; }
    void ShowTutorialClassic() override {}
    void ShowTutorialPlays() override {}

    bool showing = true;
    int count = 0;
    int x = 0, y = 0;
    bool handEnabled = true;

private:
    std::vector<std::string>* journal_;
};

class ReleaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSoundPlayer([this](const std::string& clip, float) {
            if (clip == "PutBlock" || clip == "AC_PUT_BLOCK") journal.push_back("put-down sound");
        });
        scene.options.addController = [this](Node& node) -> GameplayControl& {
            control = &node.AddComponent<RecordingControl>(&journal);
            return *control;
        };
    }
    void TearDown() override { SetSoundPlayer(nullptr); }

    std::vector<std::string> journal;  // outlives the scene, whose teardown may still write
    PlayScene scene;
    RecordingControl* control = nullptr;
};

TEST_F(ReleaseTest, AClassicMoveWithALineRunsItsStepsInOrder) {
    scene.Start();
    for (int x = 0; x < 10; ++x) {
        if (x != 6) scene.PlaceBlock(x, 9);
    }
    scene.HideTray();
    scene.Deal(0, SingleCell());
    control->IsBoosterRotation = true;
    control->StartRecording();
    scene.HoldThenDragTo(0, 6, 9);
    const double released = Engine::Get().time.time;
    scene.app.Seconds(0.6f);
    control->FinishRecording();
    // The refill deals a new tray, whose deal runs the fit scan (once: the refill does not scan
    // the same pieces again); the scan before the lose test follows once the cells have cleared.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"put-down sound", "line sound", "booster reset", "tray refill",
                                        "fit scan", "fit scan", "lose test", "classic save"}));
    EXPECT_FALSE(control->proxyShownAtFirstStep) << "the proxy is hidden before the later steps";
    EXPECT_EQ(control->ComboMatchCount, 1);
    EXPECT_FALSE(control->IsBoosterRotation);
    ASSERT_EQ(control->times.size(), 7u);
    EXPECT_NEAR(control->times[3] - released, 0.0, 1e-9) << "the refill's deal runs in the release frame";
    EXPECT_NEAR(control->times[4] - released, 0.45, 0.01) << "the fit scan waits 0.45 s";
    EXPECT_NEAR(control->times[6] - control->times[5], 1.0 / 120, 1e-6) << "the save comes one frame later";
    EXPECT_TRUE(scene.Tray(0).node().ActiveSelf()) << "the empty tray is dealt again before the wait";
}

TEST_F(ReleaseTest, AChallengeTutorialMoveWithoutLinesRunsItsStepsInOrder) {
    ScriptedTutorial tutorial(&journal);
    tutorial.x = 6;
    tutorial.y = 9;
    scene.options.tutorial = &tutorial;
    MapInfor limited;
    limited.MaxMovePlay = 20;
    scene.options.levels = {MapInfor{}, limited};
    scene.record.ModeGame = 2;
    scene.record.Level = 1;
    scene.Start(0);
    // Challenge boards come from level assets, after the tips panel; a plain 10 x 10 board,
    // without the panel, serves this move.
    SetShown(control->PanelTips, false);
    control->StartRoutine(control->CreateBoardClassic());
    control->IsFailed = false;
    scene.app.Seconds(0.6f);
    scene.HideTray();
    scene.Deal(2, SingleCell());
    control->IsBoosterRotation = true;
    control->StartRecording();
    scene.HoldThenDragTo(2, 6, 9);
    scene.app.Seconds(0.6f);
    control->FinishRecording();
    EXPECT_EQ(journal, (std::vector<std::string>{"put-down sound", "tutorial step 1", "booster reset"}))
        << "a lesson's move spends no move of the level's limit (not set yet), ticks no obstacle and "
           "spawns nothing; a tutorial deals its own pieces and a Challenge game is not saved";
    EXPECT_TRUE(tutorial.handEnabled);
    EXPECT_EQ(scene.Cell(6, 9).TypeId, ItemKind::Block);
}

TEST_F(ReleaseTest, ATutorialRefusesEveryCellButItsTarget) {
    ScriptedTutorial tutorial(&journal);
    tutorial.x = 2;
    tutorial.y = 2;
    scene.options.tutorial = &tutorial;
    scene.Start();
    Block& piece = scene.Deal(0, SingleCell());
    control->StartRecording();
    scene.DragTo(0, 6, 9);
    scene.app.Seconds(0.6f);
    EXPECT_FALSE(scene.Cell(6, 9).haveBlockCell);
    EXPECT_TRUE(piece.node().ActiveSelf()) << "the piece went back to its slot";
    EXPECT_EQ(tutorial.count, 0);
}

struct ReturnCase {
    const char* name;
    int x, y;  // where the anchor is released
    bool blockTarget;
};

class ReturnTest : public ReleaseTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnTest, APieceThatCannotBePlacedGoesBackAndNothingElseHappens) {
    const ReturnCase& c = GetParam();
    scene.Start();
    if (c.blockTarget) scene.PlaceBlock(7, 9);
    Block& piece = scene.Deal(1, Shape({".....", ".....", "..##.", ".....", "....."}), BlockColor::BC_6);
    const PieceMatrix shape = piece.MatrixMoveBlock;
    const auto before = scene.Snapshot();
    control->StartRecording();
    scene.DragTo(1, c.x, c.y);
    EXPECT_FALSE(piece.node().ActiveSelf()) << "still on its way back";
    scene.app.Seconds(0.2f);
    EXPECT_TRUE(piece.node().ActiveSelf());
    EXPECT_FALSE(scene.Proxy().node().ActiveSelf());
    EXPECT_EQ(piece.MatrixMoveBlock, shape);
    EXPECT_EQ(piece.blockColor(), BlockColor::BC_6);
    EXPECT_EQ(scene.Snapshot(), before);
    scene.app.Seconds(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"put-down sound", "fit scan", "lose test", "classic save"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturnTest,
                         ::testing::Values(ReturnCase{"OffTheRightEdge", 9, 9, false},
                                           ReturnCase{"OnAnOccupiedCell", 6, 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The nearest cell counts up to 1.0 world unit: the anchor is put beside the right edge of row 0.
TEST(NearestCellTest, AReleaseExactlyOneUnitFromTheNearestCellPlacesAndOnePointZeroZeroZeroOneReturns) {
    for (const auto& [offset, places] : {std::pair{1.0f, true}, {1.0001f, false}}) {
        PlayScene local;
        local.Start();
        Block& piece = local.Deal(0, SingleCell());
        local.app.PressAt(piece.node().Position());
        local.app.Frames(1);
        GameplayControl& controller = local.Controller();
        ASSERT_TRUE(controller.canMoveBlock);
        // Hold the proxy exactly where the test puts it and release by hand.
        controller.canMoveBlock = false;
        const Vec3 edge = local.Cell(9, 0).node().Position();
        local.Proxy().node().SetPosition({edge.x + offset, edge.y, 0});
        EXPECT_FLOAT_EQ(controller.GetNearlestGrid(), offset);
        controller.StartRoutine(controller.OnMouseRelease());
        EXPECT_EQ(local.Cell(9, 0).haveBlockCell, places) << offset;
        EXPECT_EQ(local.Proxy().node().ActiveSelf(), !places) << offset;
        local.app.Release();
        local.app.Seconds(0.3f);
        EXPECT_EQ(piece.node().ActiveSelf(), !places) << offset;
    }
}

TEST_F(ReleaseTest, ADragShowsAPreviewThatFollowsTheFingerAndIsGoneWhenItLeavesTheBoard) {
    scene.Start();
    Block& piece = scene.Deal(0, SingleCell());
    scene.app.PressAt(piece.node().Position());
    scene.app.Frames(1);
    scene.app.MoveTo(scene.FingerFor(piece, 3, 4));
    scene.app.Frames(1);
    EXPECT_TRUE(scene.Cell(3, 4).haveBlockCell);
    EXPECT_TRUE(IsShown(scene.Cell(3, 4).subRender));
    scene.app.MoveTo(scene.FingerFor(piece, 5, 4));
    scene.app.Frames(1);
    EXPECT_FALSE(scene.Cell(3, 4).haveBlockCell);
    EXPECT_TRUE(scene.Cell(5, 4).haveBlockCell);
    // Off the board, then back onto the same cell: the preview is drawn again.
    scene.app.MoveTo({8, 12, 0});
    scene.app.Frames(1);
    EXPECT_FALSE(scene.Cell(5, 4).haveBlockCell);
    scene.app.MoveTo(scene.FingerFor(piece, 5, 4));
    scene.app.Frames(1);
    EXPECT_TRUE(scene.Cell(5, 4).haveBlockCell);
    scene.app.Release();
    scene.app.Frames(1);
    EXPECT_EQ(scene.Cell(5, 4).TypeId, ItemKind::Block);
}

TEST_F(ReleaseTest, ANewDragWithinTheWaitSkipsTheFitScanLoseTestAndSave) {
    scene.Start();
    scene.Deal(0, SingleCell());
    scene.Deal(1, SingleCell());
    control->StartRecording();
    scene.DragTo(0, 2, 2);
    // Press the next piece before 0.45 s have passed and hold it.
    scene.app.PressAt(scene.Tray(1).node().Position());
    scene.app.Seconds(0.6f);
    EXPECT_TRUE(scene.Proxy().node().ActiveSelf());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"put-down sound", "no-line steps", "tray refill", "fit scan"}));
    scene.app.Release();
    scene.app.Frames(1);
}

TEST_F(ReleaseTest, TheThirdPieceRefillsTheTrayBeforeTheFitScan) {
    scene.Start();
    scene.HideTray();
    scene.Deal(2, SingleCell());
    scene.DragTo(2, 4, 4);
    for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(scene.Tray(slot).node().ActiveSelf()) << slot;
}

}  // namespace
}  // namespace tess
