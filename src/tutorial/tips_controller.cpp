#include "tutorial/tips_controller.h"

#include <algorithm>
#include <string>

#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/level_catalogue.h"
#include "play/play_sound.h"
#include "ui/top_audio_sources.h"

namespace tess {

const char* TipsController::TipFor(const MapInfor& map) {
    bool blocked = false;
    bool holes = false;
    bool blocks = false;
    for (const Tile& tile : map.ListTile) {
        blocked = blocked || tile.TypeId == 5;
        holes = holes || tile.TypeId == 49;
        blocks = blocks || tile.TypeId == 1;
    }
    if (map.MaxMovePlay > 0) return "Every piece counts: make each move clear a line";
    if (map.MaxTimePlay > 0) return "The clock is ticking: clear lines quickly";
    if (blocked) return "Stones never break: build your lines around them";
    if (holes) return "Lines across the gaps clear as soon as their cells are full";
    if (blocks) return "Finish the lines already on the board first";
    if (map.CountQuestScore > 0) return "Clear several lines at once for a big bonus";
    return "Fill a row or a column to clear it";
}

void TipsController::OnEnable() {
    done_ = false;
    StopPlaySources();
    GameplayControl* controller = GameplayControl::instance;
    const int count = controller != nullptr ? static_cast<int>(controller->ListMap.size()) : 0;
    const int level = controller != nullptr ? ChallengeLevelToPlay(controller->Level, count) : 1;
    if (TextLevel != nullptr) TextLevel->text = "Level " + std::to_string(level);
    if (TextTips != nullptr) {
        TextTips->text = controller != nullptr && level < count
                             ? TipFor(controller->ListMap[static_cast<size_t>(level)])
                             : TipFor(MapInfor{});
    }
    StartRoutine(CloseAfterAWhile());
}

Routine TipsController::CloseAfterAWhile() {
    co_await WaitRealSeconds(kShowSeconds);
    TipsOnComplete();
}

void TipsController::ButtonSkip() {
    if (done_) return;
    PlaySound("Tap");
    TipsOnComplete();
}

void TipsController::TipsOnComplete() {
    // The timer and a tap may both arrive: the level starts once.
    if (done_) return;
    done_ = true;
    node().SetActive(false);
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    controller->StartNewGame();
    SetShown(controller->PanelVictory, false);
}

}  // namespace tess
