// A Classic game as the app keeps it: the menu's persistent singletons hold the record, the play
// scene writes it after every move, and the game comes back after leaving the scene or restarting
// the app over the same preference store, with the same board, colours, score and tray.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/log.h"
#include "engine/memory_preferences.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "pieces/loading_control.h"
#include "platform/file_preferences.h"
#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "save/game_manager.h"
#include "save/record_json.h"
#include "save/save_storage.h"
#include "support/temp_folder.h"
#include "ui/audio_manager.h"
#include "ui/play_scene.h"

namespace tess {
namespace {

constexpr const char* kMenu = "main_menu";

// What the player sees of a Classic game. Blocks are X-major, the colour of the block on each
// cell or -1; the tray holds the shape and colour of each piece still shown.
struct ClassicGame {
    int score = 0;
    std::vector<int> blocks;
    std::array<std::optional<std::pair<PieceMatrix, int>>, 3> tray;
    bool operator==(const ClassicGame&) const = default;
};

// Readable failures: the blocks by cell, each tray piece by its filled cells.
void PrintTo(const ClassicGame& game, std::ostream* out) {
    *out << "score " << game.score << ", blocks";
    for (size_t index = 0; index < game.blocks.size(); ++index) {
        if (game.blocks[index] >= 0)
            *out << " [" << index / 10 << "," << index % 10 << "]=" << game.blocks[index];
    }
    for (size_t slot = 0; slot < game.tray.size(); ++slot) {
        *out << "; slot " << slot << ": ";
        if (!game.tray[slot]) {
            *out << "played";
            continue;
        }
        for (int j = 0; j < 5; ++j) {
            for (int i = 0; i < 5; ++i) *out << (game.tray[slot]->first.IsFilled(i, j) ? '#' : '.');
            *out << '/';
        }
        *out << " colour " << game.tray[slot]->second;
    }
}

ClassicGame OnScreen(GameplayControl& controller) {
    ClassicGame game;
    game.score = controller.Score();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            const Grid& cell = *controller.grids.At(x, y);
            const bool block = cell.haveBlockCell && cell.TypeId == ItemKind::Block;
            game.blocks.push_back(block ? ToInt(cell.gridCol) : -1);
        }
    }
    for (size_t slot = 0; slot < 3; ++slot) {
        const Block& piece = *controller.listStartBlock[slot];
        if (piece.node().ActiveSelf()) game.tray[slot] = {piece.MatrixMoveBlock, ToInt(piece.blockColor())};
    }
    return game;
}

ClassicGame InRecord(const DataSaveModule& record) {
    ClassicGame game;
    game.score = record.CurrentScore;
    for (size_t index = 0; index < 100; ++index)
        game.blocks.push_back((*record.board)[index] == 1 ? (*record.boardColor)[index] : -1);
    for (size_t slot = 0; slot < 3; ++slot) {
        if ((*record.startBlockVisible)[slot] != 1) continue;
        PieceMatrix shape;
        const TrayShape& stored = (*record.startIds)[slot];
        for (size_t k = 0; k < stored.size() && k < 25; ++k)
            shape(static_cast<int>(k / 5), static_cast<int>(k % 5)) = stored[k];
        game.tray[slot] = {shape, (*record.startBlockColor)[slot]};
    }
    return game;
}

bool Wiped(const DataSaveModule& record) {
    return record.CurrentScore == 0 && *record.board == std::vector<int32_t>(100, 0) &&
           *record.boardColor == std::vector<int32_t>(100, 0) &&
           *record.startIds == std::vector<TrayShape>(3) &&
           *record.startBlockColor == std::vector<int32_t>{-1, -1, -1} &&
           *record.startBlockVisible == std::vector<int32_t>{1, 1, 1};
}

// One run of the app over a preference store that outlives it: the menu's persistent singletons
// in the order the menu creates them, and the play scene taking their record, shapes and supply.
class AppRun {
public:
    AppRun(Preferences& store, uint64_t seed) : app(seed, &store) {
        app.engine().RegisterScene(kMenu, [](Scene& scene) {
            scene.CreateRoot("GameManager").AddComponent<GameManager>();
            scene.CreateRoot("LoadingControl").AddComponent<LoadingControl>();
            scene.CreateRoot("AudioManager").AddComponent<AudioManager>();
        });
        RegisterPlayScene(app.engine());
        app.engine().LoadSceneNow(kMenu);
        app.Frames(2);
    }

    // Opens the play scene as the home panel does and lets the board and the tray appear.
    GameplayControl& EnterPlay() {
        GameManager::dataSave->IsShowTutorialClassic = true;  // past the first game's lesson
        app.engine().LoadScene(kPlaySceneName);
        app.Frames(2);
        app.Seconds(0.8f);
        return *GameplayControl::instance;
    }
    void LeavePlay() {
        app.engine().LoadScene(kMenu);
        app.Frames(2);
    }

    // Gives tray slot `slot` this shape, shown and in the tray.
    void Deal(int slot, const PieceMatrix& shape) {
        GameplayControl& controller = *GameplayControl::instance;
        Block& piece = *controller.listStartBlock[static_cast<size_t>(slot)];
        piece.node().SetActive(true);
        piece.InitBlock(shape);
        piece.SetPossBlock();
        piece.node().localScale = controller.ScaleStarBlock;
    }

    // Drags tray piece `slot` onto the first place it fits, scanning from the top-left corner or
    // from the bottom-right one, and waits until the move's write is done.
    void PlayPiece(int slot, bool fromTopLeft) {
        GameplayControl& controller = *GameplayControl::instance;
        Block& piece = *controller.listStartBlock[static_cast<size_t>(slot)];
        for (int step = 0; step < 100; ++step) {
            const int index = fromTopLeft ? step : 99 - step;
            Grid& cell = *controller.grids.At(index / 10, index % 10);
            if (!cell.Fits(piece.MatrixMoveBlock, false)) continue;
            const Vec3 at = cell.node().Position();
            app.Drag(piece.node().Position(),
                     {at.x + piece.PossCenter.x, at.y - GameplayControl::kDragLift, 0}, 10);
            app.Seconds(0.6f);
            return;
        }
        FAIL() << "piece " << slot << " fits nowhere";
    }

    HeadlessApp app;
};

enum class Return { LeaveTheScene, RestartOverTheSameStore, RestartFromThePreferencesFile };

class ClassicReturnTest : public ::testing::TestWithParam<Return> {};

TEST_P(ClassicReturnTest, AGameInProgressComesBackWithItsBoardColoursScoreAndTray) {
    TempFolder folder;
    MemoryPreferences memory;
    std::unique_ptr<FilePreferences> file;
    const bool fromFile = GetParam() == Return::RestartFromThePreferencesFile;
    auto store = [&]() -> Preferences& {
        if (!fromFile) return memory;
        file = std::make_unique<FilePreferences>(folder.Path());
        return *file;
    };

    auto run = std::make_unique<AppRun>(store(), 7);
    GameplayControl* controller = &run->EnterPlay();
    run->PlayPiece(0, true);
    run->PlayPiece(2, false);
    const ClassicGame played = OnScreen(*controller);
    ASSERT_GT(played.score, 0);
    ASSERT_FALSE(played.tray[0]);
    ASSERT_TRUE(played.tray[1]);
    EXPECT_EQ(InRecord(*GameManager::dataSave), played) << "the in-memory record matches the board";
    EXPECT_EQ(InRecord(LoadSaveRecord(run->app.prefs()).record), played) << "and so does the stored one";

    if (GetParam() == Return::LeaveTheScene) {
        run->LeavePlay();
    } else {
        run.reset();
        // Another seed: a tray drawn afresh instead of restored would show other shapes.
        run = std::make_unique<AppRun>(store(), 8);
    }
    controller = &run->EnterPlay();
    EXPECT_EQ(OnScreen(*controller), played);
    // The score is above 0, so the board shows at once without the appear wave.
    EXPECT_FLOAT_EQ(controller->grids.At(0, 0)->node().localScale.x, 1.0f);

    // And play goes on from there: the next move is written over the restored game.
    run->PlayPiece(1, true);
    EXPECT_GT(controller->Score(), played.score);
    EXPECT_EQ(InRecord(LoadSaveRecord(run->app.prefs()).record), OnScreen(*controller));
}

INSTANTIATE_TEST_SUITE_P(Ways, ClassicReturnTest,
                         ::testing::Values(Return::LeaveTheScene, Return::RestartOverTheSameStore,
                                           Return::RestartFromThePreferencesFile),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Return::LeaveTheScene:
                                     return std::string("LeaveTheScene");
                                 case Return::RestartOverTheSameStore:
                                     return std::string("RestartOverTheSameStore");
                                 default:
                                     return std::string("RestartFromThePreferencesFile");
                             }
                         });

TEST(ClassicRecordTest, ARecordWithoutTrayShapesKeepsBoardAndScoreAndDealsFreshPiecesThatThenStay) {
    MemoryPreferences store;
    DataSaveModule old;
    CreatDataNewModeClassic(old);
    old.CurrentScore = 25;
    (*old.board)[4 * 10 + 9] = 1;
    (*old.boardColor)[4 * 10 + 9] = 5;
    (*old.board)[0] = 1;
    (*old.boardColor)[0] = 2;
    *old.startBlockColor = {3, 6, 1};
    *old.startBlockVisible = {1, 0, 1};
    old.startIds.reset();
    // Written by a version that knew nothing of tray shapes: plain JSON without the member.
    std::string text = WriteRecordJson(old);
    const std::string member = ",\"startIds\":[]";
    ASSERT_NE(text.find(member), std::string::npos);
    text.erase(text.find(member), member.size());
    store.SetString(SaveRecordKey, text);

    auto run = std::make_unique<AppRun>(store, 7);
    GameplayControl& controller = run->EnterPlay();
    ClassicGame game = OnScreen(controller);
    EXPECT_EQ(game.score, 25);
    EXPECT_EQ(game.blocks[4 * 10 + 9], 5);
    EXPECT_EQ(game.blocks[0], 2);
    EXPECT_EQ(std::count(game.blocks.begin(), game.blocks.end(), -1), 98);
    ASSERT_TRUE(game.tray[0] && game.tray[2]);
    EXPECT_FALSE(game.tray[1]) << "a played slot stays empty";
    for (size_t slot : {0u, 2u}) {
        EXPECT_GT(CountFilledCells(game.tray[slot]->first), 0) << slot;
        EXPECT_EQ(game.tray[slot]->second, ToInt(controller.ListColorBlock[slot]))
            << "the colour of its position";
    }
    // The fresh pieces are written at once, so another return shows them again.
    EXPECT_EQ(InRecord(LoadSaveRecord(store).record), game);
    run.reset();
    run = std::make_unique<AppRun>(store, 9);
    EXPECT_EQ(OnScreen(run->EnterPlay()), game);
}

TEST(ClassicRecordTest, ALostGameIsWipedAndTheNextVisitStartsAFreshBoard) {
    MemoryPreferences store;
    AppRun run(store, 7);
    GameplayControl& controller = run.EnterPlay();
    run.PlayPiece(0, true);
    ASSERT_GT(GameManager::dataSave->CurrentScore, 0);
    // A board of single holes, no two side by side: a single cell still goes in, and after it the
    // two dominoes fit nowhere, so the lose test ends the game.
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            Grid& cell = *controller.grids.At(x, y);
            if ((x + y) % 2 == 1) {
                cell.ShowPlacedBlock(BlockColor::BC_1);
            } else {
                cell.ResetGrid();
            }
        }
    }
    run.Deal(0, PieceMatrixFromRows({".....", ".....", "..#..", ".....", "....."}));
    run.Deal(1, PieceMatrixFromRows({".....", ".....", "..##.", ".....", "....."}));
    run.Deal(2, PieceMatrixFromRows({".....", ".....", "..#..", "..#..", "....."}));
    controller.CheckHaveStartBlockMatch();
    ASSERT_FALSE(controller.IsFailed);
    run.PlayPiece(0, true);
    ASSERT_TRUE(controller.IsFailed) << "the lose test ended the game";
    EXPECT_TRUE(Wiped(*GameManager::dataSave));
    EXPECT_TRUE(Wiped(LoadSaveRecord(store).record));
    EXPECT_GT(controller.Score(), 0) << "the game-over popup still reads the final score";

    run.LeavePlay();
    GameplayControl& again = run.EnterPlay();
    const ClassicGame game = OnScreen(again);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.blocks, std::vector<int>(100, -1));
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_TRUE(game.tray[slot]) << slot;
    EXPECT_FALSE(again.IsFailed);
}

TEST(ClassicRecordTest, ANewGameIsWrittenAsDealtAndComesBackAsDealt) {
    MemoryPreferences store;
    AppRun run(store, 7);
    GameplayControl& controller = run.EnterPlay();
    run.PlayPiece(0, true);
    run.PlayPiece(1, false);
    controller.StartNewGame();
    run.app.Seconds(0.6f);
    const ClassicGame dealt = OnScreen(controller);
    EXPECT_EQ(dealt.score, 0);
    EXPECT_EQ(dealt.blocks, std::vector<int>(100, -1));
    for (size_t slot = 0; slot < 3; ++slot) ASSERT_TRUE(dealt.tray[slot]) << slot;
    EXPECT_EQ(InRecord(LoadSaveRecord(store).record), dealt);

    run.LeavePlay();
    GameplayControl& again = run.EnterPlay();
    EXPECT_EQ(OnScreen(again), dealt);
}

}  // namespace
}  // namespace tess
