/*
 * Drives the real game through its adapter, as a player or a script would, and checks what can be
 * read back. The fixture applies the preferences and starts a game on its session; the tests then
 * act, let app time pass and read the state and the clips played. Drag and Press return a failure
 * text, or nothing when the action was carried out. The last tests run whole scenarios and bot
 * games more than once and compare them, since one seed must give one game, on one thread or
 * several.
 */
#include "sim/game_adapter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/collider.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "sim/autoplay.h"
#include "sim/invariants.h"
#include "sim/scenario_parser.h"
#include "sim/scenario_runner.h"
#include "sim/sim_session.h"

namespace tess::sim {
namespace {

// The domino sits on the matrix centre and one column right of it, so a drop on [4, 9] fills [4,
// 9] and [5, 9].
const char* kDominoRows[] = {".....", ".....", "..##.", ".....", "....."};

// Gives slot 0 a known piece and colour, so the tests need not depend on what the seed deals
// there. The mode stays at the setup's default.
ScenarioSetup ClassicWithTray(std::uint64_t seed = 4) {
    ScenarioSetup setup;
    setup.seed = seed;
    TraySlotSetup slot;
    slot.slot = 0;
    slot.matrix =
        PieceMatrixFromRows({kDominoRows[0], kDominoRows[1], kDominoRows[2], kDominoRows[3], kDominoRows[4]});
    slot.color = 3;
    setup.tray = std::vector<TraySlotSetup>{slot};
    return setup;
}

// The real game: the menu, the play scene and a Classic game from a fresh record.
class GameAdapterTest : public ::testing::Test {
protected:
    // A player past the first game's lesson, as the bot plays.
    Failure Start(ScenarioSetup setup) {
        // The record has to be in the setup before ApplyPreferences gets it, and it replaces any
        // record the caller set. The setup is taken by value, so the caller's own stays as it was.
        setup.saveRecordJson = R"({"IsShowTutorialClassic":true})";
        if (Failure failure = session.ApplyPreferences(setup)) return failure;
        return game.Start(session, setup);
    }
    // Members are destroyed in reverse order, so the game goes before the session it was started
    // on.
    SimSession session{4};
    GameAdapter game;
};

TEST_F(GameAdapterTest, ADragPlacesTheTraysPieceOnTheCellAsAPlayerWould) {
    ASSERT_EQ(Start(ClassicWithTray()), std::nullopt);
    PlayState state = game.Read();
    ASSERT_TRUE(state.playing);
    EXPECT_EQ(state.scene, "scn_play");
    EXPECT_EQ(state.width, 10);
    EXPECT_TRUE(state.tray[0].shown);
    EXPECT_EQ(MatrixRows(state.tray[0].matrix)[2], "..##.");
    // Drops the clips of the start, so that the list compared at the end holds those of the drag
    // alone.
    session.TakeClips();

    ASSERT_EQ(game.Drag(0, 4, 9, 8), std::nullopt);
    session.app().Seconds(0.6f);
    state = game.Read();
    // One point per placed cell. Two of the ten cells of row 9 make no line, so no bonus is added.
    EXPECT_EQ(state.score, 2);
    EXPECT_FALSE(state.tray[0].shown);
    for (int x : {4, 5}) {
        EXPECT_EQ(state.Cell(x, 9)->TypeId, 1);
        EXPECT_TRUE(state.Cell(x, 9)->haveBlockCell);
        EXPECT_EQ(state.Cell(x, 9)->gridCol, 3);
    }
    EXPECT_EQ(state.Cell(6, 9)->TypeId, 0);
    std::vector<std::string> clips;
    for (const auto& played : session.TakeClips()) clips.push_back(played.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"BlockSelect", "PutBlock"}));
}

TEST_F(GameAdapterTest, APieceDroppedWhereItDoesNotFitGoesBackToItsSlot) {
    ASSERT_EQ(Start(ClassicWithTray()), std::nullopt);
    // The drag itself succeeds: a piece that returns to its slot is an outcome to read from the
    // state, not a failure.
    ASSERT_EQ(game.Drag(0, 9, 9, 8), std::nullopt);  // the domino's right cell is off the board
    session.app().Seconds(0.6f);
    const PlayState state = game.Read();
    EXPECT_TRUE(state.tray[0].shown);
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.Cell(9, 9)->TypeId, 0);
}

TEST_F(GameAdapterTest, ABoardOfTheScenarioIsLaidOutWithItsCountersAndFilledFlags) {
    ScenarioSetup setup = ClassicWithTray();
    // The fields are column, row, kind, block colour and a list of values by index. Only the iced
    // cell, a plain block, is given a colour.
    CellSetup iron{3, 3, 10, std::nullopt, {{CellValueIndex("LevelBoxIron"), 2}}};
    CellSetup ghost{5, 5, 4, std::nullopt, {{CellValueIndex("LevelGhost"), 2}}};
    CellSetup brick{0, 0, 20, std::nullopt, {}};
    CellSetup iced{6, 6, 1, 4, {{CellValueIndex("LevelIceNormal"), 2}}};
    setup.board = std::vector<CellSetup>{iron, ghost, brick, iced};
    ASSERT_EQ(Start(setup), std::nullopt);
    const PlayState state = game.Read();
    EXPECT_EQ(state.Cell(3, 3)->TypeId, 10);
    EXPECT_EQ(state.Cell(3, 3)->values[static_cast<size_t>(CellValueIndex("LevelBoxIron"))], 2);
    EXPECT_TRUE(state.Cell(3, 3)->haveBlockCell);
    EXPECT_FALSE(state.Cell(0, 0)->haveBlockCell) << "a brick occupies without filling";
    EXPECT_EQ(state.Cell(6, 6)->gridCol, 4);
    // The counters count cells, not levels: the iron box, the ghost and the ice each have level 2
    // and still count once.
    EXPECT_EQ(state.ItemCounter("CountSpawnBoxIron"), 1);
    EXPECT_EQ(state.ItemCounter("CountSpawnGosh"), 1);
    EXPECT_EQ(state.ItemCounter("CountSpawnBrick"), 1);
    EXPECT_EQ(state.ItemCounter("CountSpawnIceNormal"), 1);
    std::vector<std::string> broken = CheckRestingState(state);
    // The fit scan of the tray is the tray feature's; only the board's own rules are asked here.
    std::erase_if(broken, [](const std::string& line) { return line.rfind("tray slot", 0) == 0; });
    EXPECT_EQ(broken, std::vector<std::string>{});
}

TEST_F(GameAdapterTest, ATrayShapeOutsideTheCatalogueFailsTheSetUp) {
    ScenarioSetup setup;
    TraySlotSetup slot;
    slot.shapeId = 5000;
    setup.tray = std::vector<TraySlotSetup>{slot};
    const Failure failure = Start(setup);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("shape 5000 is not in the catalogue"), std::string::npos) << *failure;
}

TEST_F(GameAdapterTest, PressFindsABoundOperationOrTapsAButtonThatIsOnScreen) {
    ASSERT_EQ(Start(ClassicWithTray()), std::nullopt);
    Scene& scene = session.engine().ActiveScene();
    int bound = 0, tapped = 0;
    Node& panel = scene.CreateRoot("PanelTest");
    // This node has a bound operation and no collider, so it is reached by the operation's name.
    // ButtonTest below has a collider at a place on screen and is tapped by its node name.
    panel.CreateChild("Handler").AddComponent<Button>().BindOperation("BtnCount", [&] { ++bound; });
    Node& button = panel.CreateChild("ButtonTest");
    button.localPosition = {2, -8, 0};
    button.AddComponent<BoxCollider2D>(Vec2{1, 1});
    button.AddComponent<Button>([&] { ++tapped; });
    session.app().Frames(1);

    // An empty second argument sets no limit to the search; a node name limits it to what lies
    // below that node.
    EXPECT_EQ(game.Press("BtnCount", ""), std::nullopt);
    EXPECT_EQ(game.Press("ButtonTest", "PanelTest"), std::nullopt);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(tapped, 1);

    const Failure missing = game.Press("BtnNowhere", "");
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("no shown button or operation is called \"BtnNowhere\""), std::string::npos);
    EXPECT_TRUE(game.Press("BtnCount", "ElsePanel")) << "only below the named node";

    // A second binding makes the name ambiguous; a cover over the button stops the tap.
    panel.CreateChild("Other").AddComponent<Button>().BindOperation("BtnCount", [] {});
    // The cover takes the button's position, and its 3 x 3 box reaches past the button's 1 x 1 on
    // every side, so a tap there meets the cover.
    Node& cover = scene.CreateRoot("Cover");
    cover.localPosition = button.localPosition;
    cover.AddComponent<BoxCollider2D>(Vec2{3, 3}, 10);
    session.app().Frames(1);
    const Failure ambiguous = game.Press("BtnCount", "");
    ASSERT_TRUE(ambiguous);
    EXPECT_NE(ambiguous->find("bound on 2 shown nodes (Handler, Other)"), std::string::npos) << *ambiguous;
    const Failure covered = game.Press("ButtonTest", "");
    ASSERT_TRUE(covered);
    EXPECT_NE(covered->find("is covered by \"Cover\""), std::string::npos) << *covered;
    EXPECT_EQ(tapped, 1);

    panel.SetActive(false);
    EXPECT_TRUE(game.Press("ButtonTest", "")) << "a hidden button cannot be pressed";
}

TEST_F(GameAdapterTest, AHandlersOperationTapsTheButtonThatCallsIt) {
    ASSERT_EQ(Start(ClassicWithTray()), std::nullopt);
    session.TakeClips();
    // The Tap clip expected below shows that this operation is called through its button, as a
    // player would, and not straight on the handler.
    ASSERT_EQ(game.Press("ShowPauseMenu", ""), std::nullopt);
    session.app().Seconds(0.5f);
    EXPECT_EQ(game.Read().popupsShown, std::vector<std::string>{"PanelPause"});
    ASSERT_EQ(game.Press("ButtonContinue", "PanelPause"), std::nullopt);
    session.app().Seconds(0.5f);
    EXPECT_EQ(game.Read().popupsShown, std::vector<std::string>{});
    std::vector<std::string> clips;
    for (const auto& played : session.TakeClips()) clips.push_back(played.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"Tap", "Tap_back"}));
}

// Runs one scenario and returns all that the runner wrote. Each call has its own adapter and
// stream, so two runs can be compared as text.
std::string RunScenario(const std::string& text) {
    ParsedScenario parsed = ParseScenario(text);
    EXPECT_TRUE(parsed.scenario) << parsed.error;
    GameAdapter game;
    std::ostringstream out;
    ScenarioRunner runner(game, out);
    EXPECT_EQ(runner.Run(*parsed.scenario).exitStatus, kExitOk) << out.str();
    return out.str();
}

TEST(GameAdapterRunTest, TheSameSeedAndStepsGiveTheSameSnapshotsByteForByte) {
    const std::string scenario = R"({"seed": SEED, "mode": "classic", "steps": [
        {"step": "snapshot"}, {"step": "drag", "slot": 1, "cell": [5, 5]}, {"step": "wait", "seconds": 0.6},
        {"step": "drag", "slot": 0, "cell": [1, 1]}, {"step": "wait", "seconds": 0.6}, {"step": "snapshot"}]})";
    auto withSeed = [&](const char* seed) {
        std::string text = scenario;
        // The search is case-sensitive, so it passes over the "seed" key and swaps the four
        // letters of the placeholder for the number.
        text.replace(text.find("SEED"), 4, seed);
        return text;
    };
    const std::string first = RunScenario(withSeed("21"));
    EXPECT_EQ(first, RunScenario(withSeed("21")));
    // Without this check, output that ignored the seed would pass the comparison above.
    EXPECT_NE(first, RunScenario(withSeed("22")));
}

TEST(AutoplayTest, TheBotPlaysRealMovesAndASeedReplaysTheSameGame) {
    AutoplayOptions options;
    options.games = 2;
    options.seed = 8;
    options.maxMoves = 12;
    options.bot = BotKind::Greedy;
    const auto play = [&] { return PlayGames(options, MakeGameAdapter); };
    const AutoplayReport first = play();
    ASSERT_TRUE(first.failure.empty()) << first.failure;
    ASSERT_EQ(first.games.size(), 2u);
    EXPECT_EQ(first.games[0].moves, 12);
    // Games take consecutive seeds, so the second game of a run from 8 has 9.
    EXPECT_EQ(first.games[1].seed, 9u);
    EXPECT_GE(first.games[0].score, 12 * 1) << "every move places at least one cell";
    const AutoplayReport second = play();
    ASSERT_EQ(second.games.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(first.games[i].score, second.games[i].score);
        EXPECT_EQ(first.games[i].lines, second.games[i].lines);
        EXPECT_EQ(first.games[i].frames, second.games[i].frames);
    }
}

// Games side by side, each on an engine and app of its own: the same games as one after another,
// reported in game order, and game k the same as when it is played alone.
TEST(AutoplayTest, GamesPlayTheSameOnAnyNumberOfThreads) {
    {
        AutoplayOptions options;
        options.games = 3;
        options.seed = 30;
        options.maxMoves = 20;
        options.bot = BotKind::Greedy;
        const AutoplayReport alone = PlayGames(options, MakeGameAdapter);
        options.threads = 3;
        std::vector<int> order;
        // The callback gets game numbers counted from 1. They must arrive in order even if a later
        // game ends first on another thread.
        const AutoplayReport together = PlayGames(
            options, MakeGameAdapter, [&](const GameResult& result) { order.push_back(result.game); });
        ASSERT_TRUE(alone.failure.empty() && together.failure.empty()) << alone.failure << together.failure;
        ASSERT_EQ(alone.games.size(), 3u);
        ASSERT_EQ(together.games.size(), 3u);
        EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(alone.games[i].score, together.games[i].score) << "game " << i;
            EXPECT_EQ(alone.games[i].frames, together.games[i].frames) << "game " << i;
        }
        options.threads = 1;
        options.games = 1;
        // The third game of a run from seed 30 has seed 30 + 2 = 32, so played alone it must match
        // alone.games[2].
        options.seed = 32;
        const AutoplayReport third = PlayGames(options, MakeGameAdapter);
        ASSERT_EQ(third.games.size(), 1u);
        EXPECT_EQ(third.games[0].score, alone.games[2].score);
        EXPECT_EQ(third.games[0].frames, alone.games[2].frames);
    }
}

}  // namespace
}  // namespace tess::sim
