#include <gtest/gtest.h>

#include "cells/grid.h"
#include "menu_test_support.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "save/game_manager.h"
#include "save/save_storage.h"
#include "ui/audio_manager.h"
#include "ui/lose_popup_classic_control.h"

namespace tess {
namespace {

// The whole Classic loop as a player meets it: the app opens on the menu, Classic loads the
// board, pieces are dragged with the pointer until none fits, the game-over popup counts up,
// and play again starts a fresh game. Only the real scenes and synthetic presses are used.
class ClassicFlowTest : public MenuFixture {
protected:
    // Drags the first shown piece that has a place onto its first place; false when none has.
    bool PlayOneMove(GameplayControl& controller) {
        for (Block* piece : controller.listStartBlock) {
            if (!piece->node().ActiveInHierarchy() || piece->listGridsCanMatch.empty()) continue;
            const Grid& target = *piece->listGridsCanMatch.front();
            const Vec3 from = piece->node().Position();
            // The lifted piece floats above the finger, shifted by its own centre.
            const Vec3 cell = target.node().Position();
            const Vec3 to{cell.x + piece->PossCenter.x, cell.y - GameplayControl::kDragLift, from.z};
            app.Drag(from, to, 10);
            app.Seconds(0.6f);  // the release routine's wait, its fit scan and the save
            return true;
        }
        return false;
    }
};

TEST_F(ClassicFlowTest, AGameFromTheMenuToGameOverStoresTheBestAndPlayAgainStartsAfresh) {
    StartAppAtHome();
    GameManager::dataSave->IsShowTutorialClassic = true;  // past the first game's lesson
    Tap("BtnClassic");
    app.Seconds(0.5f);
    ASSERT_EQ(ActiveSceneName(), "scn_play");
    app.Seconds(1.0f);  // the board's appear wave and the first deal
    GameplayControl* controller = GameplayControl::instance;
    ASSERT_NE(controller, nullptr);
    ASSERT_FALSE(controller->IsFailed);
    // The play scene plays through the app's one pair of sound sources.
    ASSERT_NE(AudioManager::instance, nullptr);
    EXPECT_EQ(controller->musicSource, AudioManager::instance->AS_MUSIC);
    EXPECT_EQ(controller->soundSource, AudioManager::instance->AS_SOUND);

    int moves = 0;
    int lastStoredScore = 0;
    while (!controller->IsFailed && moves < 400) {
        ASSERT_TRUE(PlayOneMove(*controller)) << "a piece was shown without a place and no loss followed";
        ++moves;
        // Saved after every move: the stored game follows the score.
        if (!controller->IsFailed) {
            const DataSaveModule stored = LoadSaveRecord(prefs).record;
            EXPECT_EQ(stored.CurrentScore, controller->Score()) << "after move " << moves;
            EXPECT_GE(stored.CurrentScore, lastStoredScore);
            lastStoredScore = stored.CurrentScore;
        }
    }
    ASSERT_TRUE(controller->IsFailed) << "the seeded game did not end in " << moves << " moves";
    const int finalScore = controller->Score();
    EXPECT_GT(moves, 5);
    EXPECT_GT(finalScore, 0);

    app.Seconds(4.0f);  // greying, then the popup
    ASSERT_TRUE(controller->LosePopupClassic->ActiveSelf());
    auto& popup = *controller->LosePopupClassic->GetComponent<LosePopupClassicControl>();
    app.Seconds(3.0f);  // the count-up
    EXPECT_TRUE(popup.canReplay);
    EXPECT_EQ(popup.tScore->text, std::to_string(finalScore));
    EXPECT_TRUE(app.audio().HasPlayed("BestScore"));

    // The lost game is wiped and the best kept, in storage as in memory.
    const DataSaveModule stored = LoadSaveRecord(prefs).record;
    EXPECT_EQ(stored.HighScore, finalScore);
    EXPECT_EQ(stored.CurrentScore, 0);
    EXPECT_TRUE(std::all_of(stored.board->begin(), stored.board->end(), [](int v) { return v == 0; }));

    ASSERT_NE(popup.ButtonPlay, nullptr);
    app.PressAt(popup.ButtonPlay->Position());
    app.Frames(1);
    app.Release();
    app.Frames(1);
    app.Seconds(1.0f);
    EXPECT_FALSE(controller->LosePopupClassic->ActiveSelf());
    EXPECT_FALSE(controller->IsFailed);
    EXPECT_EQ(controller->Score(), 0);
    ASSERT_TRUE(PlayOneMove(*controller));
    EXPECT_FALSE(controller->IsFailed);
    EXPECT_EQ(GameManager::dataSave->HighScore, finalScore);
}

}  // namespace
}  // namespace tess
