#pragma once

#include <string>
#include <vector>

#include "engine/log.h"
#include "play/level_file.h"
#include "play/play_sound.h"
#include "support/play_fixture.h"
#include "ui/ui_top_control.h"

namespace tess::testing {

// A level asset from the text of a level file; the test fails if the text does not read.
inline MapInfor LevelFrom(const std::string& text) {
    LevelFileRead read = ReadLevelFile(text);
    for (const LevelProblem& problem : read.problems) ADD_FAILURE() << Describe(problem);
    return read.map;
}

// A 10 x 10 level: `rows` drawn from the top, empty rows under them, and the level's `fields`.
inline MapInfor LevelOfRows(std::vector<std::string> rows, const std::string& fields) {
    rows.resize(10, ". . . . . . . . . .");
    std::string board;
    for (const std::string& row : rows) board += (board.empty() ? "\"" : ", \"") + row + "\"";
    return LevelFrom("{\"board\": [" + board + "], " + fields + "}");
}

// A Challenge game on levels of the test's own, in the real play scene: the record asks for
// Challenge mode at `Level`, the tips panel is tapped away as a player would, and the set-up runs
// until the first tray is dealt. The clips played and the log are recorded.
class ChallengeScene {
public:
    // The level's set-up: 0.3 s to the board, 2.7 s of the goal popup, a few frames of the deal.
    static constexpr float kSetUpSeconds = 3.2f;

    explicit ChallengeScene(std::vector<MapInfor> levels) {
        SetSoundPlayer([this](const std::string& clip, float) { sounds.push_back(clip); });
        if (levels.empty() || levels.size() < 2) levels.insert(levels.begin(), MapInfor{});
        scene.options.levels = std::move(levels);
        scene.record.ModeGame = 2;
        // The menu the play scene may go back to.
        scene.app.engine().RegisterScene("main_menu", [](Scene& menu) { menu.CreateRoot("Menu"); });
    }
    ~ChallengeScene() { SetSoundPlayer(nullptr); }
    ChallengeScene(const ChallengeScene&) = delete;
    ChallengeScene& operator=(const ChallengeScene&) = delete;

    // Starts the scene at `level`, closes the tips panel and lets the set-up run `seconds`.
    GameplayControl& Play(int level, float seconds = kSetUpSeconds) {
        scene.record.Level = level;
        scene.Start(0);
        TapTips();
        if (seconds > 0) scene.app.Seconds(seconds);
        return Controller();
    }
    void TapTips() {
        if (!IsShown(Controller().PanelTips)) return;
        scene.app.PressAt(Controller().PanelTips->Position());
        scene.app.Frames(1);
        scene.app.Release();
        scene.app.Frames(1);
    }

    GameplayControl& Controller() { return scene.Controller(); }
    UITopControl& TopBar() { return *UITopControl::instance; }
    Grid& Cell(int x, int y) { return scene.Cell(x, y); }
    int Count(const std::string& clip) const {
        int count = 0;
        for (const std::string& played : sounds) count += played == clip ? 1 : 0;
        return count;
    }
    // Deals a single cell into slot 0 and drags it onto [x, y], through the whole release.
    void PlaceSingle(int x, int y) {
        scene.HideTray();
        scene.Deal(0, SingleCell());
        scene.DragTo(0, x, y);
        scene.app.Seconds(0.6f);
    }

    std::vector<std::string> sounds;  // declared first: the scene's teardown may still play
    LogCapture log;
    PlayScene scene;
};

}  // namespace tess::testing
