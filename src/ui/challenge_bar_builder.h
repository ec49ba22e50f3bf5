#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/scene.h"
#include "play/quest_kinds.h"

namespace tess {

class Node;
class UITopControl;

// The warning animation of a limit counter raises EndMoveTime at its end: one more beep.
class WarningEndMoveTime : public Component {
public:
    void Awake() override;
    void EndMoveTime();
};

// Plays an animator state of its node each time the node is shown (a pooled effect).
class PlayOnEnable : public Component {
public:
    explicit PlayOnEnable(std::string stateName) : state(std::move(stateName)) {}
    std::string state;
    void OnEnable() override;
};

struct ChallengeBarParts {
    // The icon of each quest kind, in QuestKind order; its parent is the quest's panel.
    std::array<Node*, kQuestKindCount> questIcons{};
};

// The Challenge half of the top bar, under `group`: the level number, a row of quest panels
// (icon and amount still to collect, hidden until a level asks for the quest, the shown ones
// centred as LayOutQuestRow says) and the move and time counters, each with the resting and warning
// animations the limits play. The bar's texts are given to `top`.
ChallengeBarParts BuildChallengeBar(Node& group, UITopControl& top);

// Where the top bar puts its shown quest panels: the first panel's x, the step to the next and
// the panels' scale (1 while they fit at full size). The row is centred between the level
// number and the limit counters, or the bar's right end when the level has no limit.
struct QuestRowLayout {
    float firstX = 0;
    float spacing = 0;
    float scale = 1;
    // The limit counters' group: its x and scale (below 1 for a crowded row).
    float limitsX = 0;
    float limitsScale = 1;
};
QuestRowLayout LayOutQuestRow(int shown, bool levelHasLimit);
// The room's left end (clear of the level number), and the gap the row keeps to the counters.
inline constexpr float kQuestRoomLeft = -1.95f;
inline constexpr float kQuestRoomMargin = 0.15f;

// The effects the limits spawn on their counter: when it comes on, and at its warning.
NodeTemplate LimitAppearEffect();
NodeTemplate LimitWarningEffect();

}  // namespace tess
