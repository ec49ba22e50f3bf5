// The score of a placement: the line bonus, the match sounds, the break size of the cleared
// blocks, the Classic score with its counting display and the Challenge score quest. The anchor
// cell of the placement runs these at the end of its `Init`; they read and write only the
// controller's score fields and the top bar.
#include <algorithm>
#include <string>

#include "cells/grid.h"
#include "engine/node.h"
#include "engine/saturating.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "play/quest_steps.h"
#include "ui/ui_top_control.h"

namespace tess {
namespace {

constexpr int kChallengeMatchSounds = 6;
// The shown score counts faster when a big bonus has to be counted.
constexpr int kFastCountBonus = 100;
constexpr float kCountStepSeconds = 0.02f;
constexpr float kFastCountStepSeconds = 0.01f;

void ShowScore(GameplayControl& controller, int score) {
    if (UITopControl* topBar = UITopControl::instance)
        topBar->ShowClassicScore(score, controller.dataSave().HighScore);
}

}  // namespace

void GameplayControl::SoundEat() {
    if (!IsModeChallenge()) {
        PlaySound("CrushBlock");
        return;
    }
    // Challenge clears step through six clips and start over; the cycle runs across moves and
    // starts again only with a new game.
    PlaySound("AC_MATCH_" + std::to_string(_sound + 1));
    _sound = _sound + 1 >= kChallengeMatchSounds ? 0 : _sound + 1;
}

int Grid::LineBonus(int lines) {
    static constexpr int kBonus[] = {0, 10, 30, 60, 100, 150, 250};
    // Seven lines or more earn nothing: the table stops at six.
    if (lines < 0 || lines > 6) return 0;
    return kBonus[lines];
}

void Grid::ScorePlacement(int placedCount) {
    GameplayControl* controller = GameplayControl::instance;
    const int bonus = LineBonus(comboScore);
    if (comboScore >= 1 && comboScore <= 6) controller->SoundEat();
    controller->breakCount = std::max(comboScore, 0);
    if (placedCount < 1 && bonus <= 0) return;
    if (controller->IsModeChallenge()) {
        CreateScoreEffectChallenge(placedCount + bonus);
    } else {
        CreateScoreEffectClassic(bonus, placedCount);
    }
}

// The score is exact at once; only the shown number counts up to it. The shown score has one
// count at a time, whichever cell anchored the placement: a count still running elsewhere would
// go on writing its own, lower, total after the new count ended.
void Grid::StopScoreCounts(const std::vector<Grid*>& cells) {
    for (Grid* cell : cells) {
        if (cell != nullptr && cell->scoreRoutine_) cell->StopRoutine(cell->scoreRoutine_);
    }
}

void Grid::CreateScoreEffectClassic(int bonus, int placed) {
    GameplayControl* controller = GameplayControl::instance;
    StopScoreCounts(controller->ListAllGrids);
    if (scoreRoutine_) StopRoutine(scoreRoutine_);

    const int shown = controller->_score;
    controller->_score = SaturatingAdd(controller->_score, bonus + placed);
    if (bonus > 0 && controller->TextGetScoreEffect != nullptr) {
        // Hidden and shown again, so that its appear animation starts over.
        Node& text = controller->TextGetScoreEffect->node();
        text.SetActive(false);
        controller->TextGetScoreEffect->text = "+" + std::to_string(bonus);
        text.SetActive(true);
    }
    const float step = bonus < kFastCountBonus ? kCountStepSeconds : kFastCountStepSeconds;
    scoreRoutine_ = StartRoutine(ClassicScoreCountUp(shown, step));
}

Routine Grid::ClassicScoreCountUp(int from, float stepSeconds) {
    int shown = from;
    while (true) {
        GameplayControl* controller = GameplayControl::instance;
        if (controller == nullptr || shown >= controller->_score) break;
        shown += 1;
        ShowScore(*controller, shown);
        co_await WaitSeconds(stepSeconds);
    }
    scoreRoutine_ = {};
}

void Grid::CreateScoreEffectChallenge(int amount) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || !IsQuestOpen(*controller, QuestKind::Score)) return;
    PlayQuestIconCollected(*controller, QuestKind::Score);
    // The last placement may take the counter past the target.
    CollectQuest(*controller, QuestKind::Score, amount);
}

}  // namespace tess
