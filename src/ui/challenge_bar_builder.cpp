#include "ui/challenge_bar_builder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"
#include "play/play_sound.h"
#include "ui/menu_layout.h"
#include "ui/quest_goal_entries.h"
#include "ui/quest_icons.h"
#include "ui/top_screen_builder.h"
#include "ui/ui_top_control.h"
#include "ui/widgets.h"

namespace tess {
namespace {

constexpr float kSlotSize = 1.38f;
constexpr float kSlotGap = 0.12f;
constexpr float kCountWidth = kSlotSize * 0.92f;  // the widest a quest's amount may be drawn
constexpr float kLimitsX = 3.5f;
constexpr float kPillWidth = 2.35f;
constexpr float kBarEndMargin = 0.45f;  // as far from the bar's right end as the pause button from its left
constexpr float kLimitsGap = 0.9f;      // between the move and the time counter when both show
constexpr float kCounterScale = 0.82f;
// From this many quests on a level with a limit, the counters shrink to this to make room.
constexpr int kCrowdedQuests = 4;
constexpr float kCrowdedLimitsScale = 0.8f;
constexpr Color kWarningRed{1.0f, 0.42f, 0.42f, 1};
constexpr const char* kIconCollected = "DogCollectedAnimation";

// Lays the shown quest panels out in a row centred in the room the bar leaves them: from the
// level number to the limit counters, or to the bar's right end on a level without a limit (so a
// single quest does not sit off to one side of an empty half). Panels that would not fit at
// their full size shrink together, so four or five quests never overlap one another or the
// counters, and the counters themselves give up a little of their size to a crowded row; the
// amounts keep their full size (the number is what a player reads at a glance) as long as they
// fit inside their slot. The room is taken from the level, not from the counters on screen: they
// come on a few seconds into the level, and the row should not jump when they do.
class QuestPanelRow : public Component {
public:
    void Update() override {
        int shown = 0;
        for (const auto& child : node().Children()) shown += child->ActiveSelf() ? 1 : 0;
        if (shown == 0) return;
        const QuestRowLayout layout = LayOutQuestRow(shown, LevelHasLimit());
        const float countScale = 1 / layout.scale;
        if (limits != nullptr) {
            limits->localScale = {layout.limitsScale, layout.limitsScale, 1};
            limits->localPosition.x = layout.limitsX;
        }
        int index = 0;
        for (size_t k = 0; k < node().Children().size(); ++k) {
            Node& panel = *node().Children()[k];
            if (!panel.ActiveSelf()) continue;
            panel.localPosition.x = layout.firstX + static_cast<float>(index) * layout.spacing;
            panel.localScale = {layout.scale, layout.scale, 1};
            if (k < counts.size() && counts[k] != nullptr) {
                counts[k]->node().localScale = {countScale, countScale, 1};
                counts[k]->maxWidth = kCountWidth / countScale;
            }
            ++index;
        }
    }
    Node* limits = nullptr;           // the counters' group, which a crowded row narrows
    std::vector<FittedText*> counts;  // the amount of each panel, in the panels' order

private:
    bool LevelHasLimit() const {
        if (const GameplayControl* controller = GameplayControl::instance) {
            const MapInfor& map = controller->CurrentMap();
            return map.MaxMovePlay > 0 || map.MaxTimePlay > 0;
        }
        // No game behind the bar (a scene built on its own): what is on screen decides.
        if (limits == nullptr) return true;
        for (const auto& counter : limits->Children())
            if (counter->ActiveSelf()) return true;
        return false;
    }
};

// A level's lesson runs before the level's own set-up writes its number into the bar: until
// then the bar shows the level being played rather than a "LEVEL" caption over nothing.
class LevelNumberUntilSetUp : public Component {
public:
    TextLabel* number = nullptr;
    void Update() override {
        if (number == nullptr || !number->text.empty()) return;
        if (const GameplayControl* controller = GameplayControl::instance;
            controller && controller->Level >= 1)
            number->text = std::to_string(controller->Level);
    }
};

// The move and the time counter share their corner: one shows in the middle, both stack and
// shrink a little.
class LimitStack : public Component {
public:
    Node* moves = nullptr;
    Node* time = nullptr;
    void Update() override {
        const bool both = moves != nullptr && time != nullptr && moves->ActiveSelf() && time->ActiveSelf();
        const float scale = both ? kCounterScale : 1.0f;
        for (Node* counter : {moves, time}) {
            if (counter == nullptr) continue;
            counter->localScale = {scale, scale, 1};
            counter->localPosition.y = !both ? 0.1f : counter == moves ? kLimitsGap / 2 : -kLimitsGap / 2;
        }
    }
};

// The quest icon's pop when an item is collected for it.
AnimatorState IconCollected() {
    AnimatorState state;
    state.name = kIconCollected;
    state.length = 0.3f;
    state.apply = [](Node& icon, float t) {
        const float scale = 1 + 0.35f * std::sin(std::clamp(t, 0.0f, 1.0f) * 3.14159f);
        icon.localScale = {scale, scale, 1};
    };
    return state;
}

// A limit counter: its icon and number on a dark pill, with the two animations the limits play.
Node& BuildLimitCounter(Node& parent, const std::string& name, const std::string& icon, TextLabel*& text) {
    Node& counter = parent.CreateChild(name);
    CreateSprite(counter, "Pill", "counter_pill", {kPillWidth, kPillWidth * 110.0f / 280.0f}, {},
                 PlayLayer::PanelDecor);
    CreateSprite(counter, "Icon", icon, {0.66f, 0.66f}, {-0.72f, 0.02f, 0}, PlayLayer::ButtonIcon);
    text = &CreateLabel(counter, "Txt" + name.substr(4), "", 0.6f, {0.3f, 0, 0}, PlayLayer::Caption);
    text->node().AddComponent<FittedText>(0.6f, 1.2f);
    counter.AddComponent<WarningEndMoveTime>();
    TextLabel* label = text;
    auto& animator = counter.AddComponent<Animator>();
    AnimatorState normal;
    normal.name = "Normal_TextTimeMove";
    normal.length = 0.4f;
    normal.apply = [label](Node& node, float t) {
        const float scale = 1 + 0.3f * (1 - Evaluate(Ease::OutCubic, t));
        node.Children()[2]->localScale = {scale, scale, 1};
        label->color = Color::White();
    };
    animator.AddState(std::move(normal));
    // Seven pulses, the number turning red for good; the end raises EndMoveTime.
    AnimatorState warning;
    warning.name = "Warning_TextTimeMove";
    warning.length = 2.1f;
    warning.apply = [label](Node& node, float t) {
        const float pulse = std::fabs(std::sin(t * 7 * 3.14159f));
        const float scale = 1 + 0.25f * pulse * (1 - t * 0.5f);
        node.Children()[2]->localScale = {scale, scale, 1};
        label->color = kWarningRed;
    };
    warning.events.push_back({2.1f, "EndMoveTime"});
    animator.AddState(std::move(warning));
    counter.SetActive(false);
    return counter;
}

// An effect that grows and fades on its counter, then goes back to the pool.
NodeTemplate CounterEffect(const std::string& name, const std::string& sprite, Color tint, float size,
                           float seconds) {
    return {
        name, [sprite, tint, size, seconds](Node& node) {
            auto& art = node.AddComponent<SpriteRenderer>(sprite, PlayLayer::Caption + 2, Vec2{size, size});
            art.color = tint;
            auto& animator = node.AddComponent<Animator>();
            AnimatorState grow;
            grow.name = "Grow";
            grow.length = seconds;
            grow.apply = [&art, tint](Node& self, float t) {
                const float scale = 0.4f + 0.9f * Evaluate(Ease::OutCubic, t);
                self.localScale = {scale, scale, 1};
                art.color = {tint.r, tint.g, tint.b, tint.a * (1 - t)};
                if (t >= 1 && Engine::TryGet() != nullptr) Engine::Get().pool.Despawn(self);
            };
            animator.AddState(std::move(grow));
            node.AddComponent<PlayOnEnable>("Grow");
        }};
}

}  // namespace

QuestRowLayout LayOutQuestRow(int shown, bool levelHasLimit) {
    QuestRowLayout layout;
    layout.limitsX = kLimitsX;
    if (shown <= 0) return layout;
    const float left = kQuestRoomLeft;
    // A crowded row narrows the counters about their right end, which stays where it was.
    layout.limitsScale = levelHasLimit && shown >= kCrowdedQuests ? kCrowdedLimitsScale : 1.0f;
    layout.limitsX = kLimitsX + kPillWidth / 2 * (1 - layout.limitsScale);
    const float right = levelHasLimit
                            ? layout.limitsX - kPillWidth * layout.limitsScale / 2 - kQuestRoomMargin
                            : kDesignHalfWidth - kBarEndMargin;
    const float count = static_cast<float>(shown);
    const float needed = count * kSlotSize + (count - 1) * kSlotGap;
    layout.scale = std::min(1.0f, (right - left) / needed);
    layout.spacing = (kSlotSize + kSlotGap) * layout.scale;
    layout.firstX = (left + right) / 2 - (count - 1) / 2 * layout.spacing;
    return layout;
}

void WarningEndMoveTime::Awake() {
    BindOperation("EndMoveTime", [this] { EndMoveTime(); });
}

void WarningEndMoveTime::EndMoveTime() {
    PlaySound("WarningMove");
}

void PlayOnEnable::OnEnable() {
    if (auto* animator = node().GetComponent<Animator>(); animator != nullptr && animator->HasState(state))
        animator->Play(state, 0);
}

ChallengeBarParts BuildChallengeBar(Node& group, UITopControl& top) {
    ChallengeBarParts parts;
    Node& level = group.CreateChild("Level");
    level.localPosition = {-2.75f, 0.15f, 0};
    CreateLabel(level, "Caption", "LEVEL", 0.34f, {0, 0.5f, 0}, PlayLayer::Caption);
    top.TxtLevel = &CreateLabel(level, "TxtLevel", "", 0.8f, {0, -0.1f, 0}, PlayLayer::Caption);
    top.TxtLevel->node().AddComponent<FittedText>(0.8f, 1.3f);
    level.AddComponent<LevelNumberUntilSetUp>().number = top.TxtLevel;

    Node& row = group.CreateChild("Quests");
    row.localPosition = {0, 0.12f, 0};
    auto& questRow = row.AddComponent<QuestPanelRow>();
    for (size_t k = 0; k < kQuestIcons.size(); ++k) {
        const std::string name = kQuestIcons[k].quest;
        Node& panel = row.CreateChild("Panel" + name);
        CreateSprite(panel, "Slot", "quest_slot", {kSlotSize, kSlotSize}, {}, PlayLayer::PanelDecor);
        Node& icon =
            CreateSprite(panel, "TransQuest" + name, kQuestIcons[k].sprite,
                         {kSlotSize * 0.62f, kSlotSize * 0.62f}, {0, 0.14f, 0}, PlayLayer::ButtonIcon)
                .node();
        icon.AddComponent<Animator>().AddState(IconCollected());
        TextLabel& count =
            CreateLabel(panel, "TxtQuest" + name, "0", 0.42f, {0, -0.4f, 0}, PlayLayer::Caption);
        questRow.counts.push_back(&count.node().AddComponent<FittedText>(0.42f, kCountWidth));
        top.*kQuestTexts[k].text = &count;
        if (k == kScoreQuestIndex)
            CreateLabel(panel, kScoreCaptionName, "SCORE", 0.2f, {0, kSlotSize * 0.47f, 0},
                        PlayLayer::Caption);
        parts.questIcons[k] = &icon;
        panel.SetActive(false);
    }

    Node& limits = group.CreateChild("Limits");
    limits.localPosition = {kLimitsX, 0.05f, 0};
    questRow.limits = &limits;
    top.InfoMove = &BuildLimitCounter(limits, "InfoMove", "icon_moves", top.TxtMove);
    top.InfoTime = &BuildLimitCounter(limits, "InfoTime", "icon_time", top.TxtTime);
    auto& stack = limits.AddComponent<LimitStack>();
    stack.moves = top.InfoMove;
    stack.time = top.InfoTime;
    return parts;
}

NodeTemplate LimitAppearEffect() {
    return CounterEffect("FxTimeMove", "sparkle", {1, 0.93f, 0.6f, 1}, 1.6f, 0.5f);
}

NodeTemplate LimitWarningEffect() {
    return CounterEffect("FxWarningTimeMoveEnd", "star_burst", {1, 0.4f, 0.4f, 1}, 2.0f, 0.8f);
}

}  // namespace tess
