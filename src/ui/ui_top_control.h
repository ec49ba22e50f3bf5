#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/component.h"
#include "play/quest_kinds.h"

namespace tess {

class Animator;
class Node;
class TextLabel;

// The in-game top bar: level or scores, the quest counters, the time and move counters and the
// pause menu with its continue, restart, home, sound and music buttons, plus the rotation
// booster's button. The play controller writes the level, score, time and move texts; the bar
// writes the quest counters and owns the two sound switches.
//
// Guarantees: restart, home and the pause menu do nothing while a lost game is being closed
// (`IsFailed`) or a tutorial runs; the sound switch is stored in the save record the moment it
// changes and is heard at once; music starts silent at every entry into the play scene and its
// switch is never stored. The pause menu is on screen exactly while `IsPause` is set, whoever
// clears it (a new game, a piece taken from the tray, the continue button).
class UITopControl : public Component {
public:
    static inline thread_local UITopControl* instance = nullptr;

    // Animator states of `Ani`: the bar's entry, and the pause menu going away and coming out.
    static constexpr const char* kTopAppear = "TopAppear2";
    static constexpr const char* kPanelPauseIn = "PanelPauseIn";
    static constexpr const char* kPanelPauseOut = "PanelPauseOut";

    Node* ModeChallenger = nullptr;
    Node* ModeClassic = nullptr;
    Animator* Ani = nullptr;
    TextLabel *TxtQuestDog = nullptr, *TxtQuestBlock = nullptr, *TxtQuestIronBox = nullptr,
              *TxtQuestIceNormal = nullptr, *TxtQuestGosh = nullptr, *TxtQuestScore = nullptr,
              *TxtQuestBoomSp1 = nullptr, *TxtQuestBoomSp2 = nullptr, *TxtQuestBubbleBig = nullptr,
              *TxtQuestCakeCream = nullptr, *TxtQuestRocket = nullptr, *TxtQuestWaterMelon = nullptr,
              *TxtQuestChainIron = nullptr, *TxtQuestBrick = nullptr, *TxtQuestBalloon = nullptr,
              *TxtQuestBoxRed = nullptr, *TxtQuestBoxYellow = nullptr, *TxtQuestBoxBlue = nullptr;
    TextLabel* TxtLevel = nullptr;
    Node* InfoTime = nullptr;
    TextLabel* TxtTime = nullptr;
    Node* InfoMove = nullptr;
    TextLabel* TxtMove = nullptr;
    TextLabel* TxtHighScoreOutLine = nullptr;
    TextLabel* TxtScoreOutLine = nullptr;
    bool IsPause = false;
    Node* BtnAudio = nullptr;  // child 1 is the "off" mark
    Node* BtnMusic = nullptr;  // child 1 is the "off" mark
    bool isMusic = false;
    // The pause menu the pause button opens (scene); `Ani` animates it.
    Node* PanelPause = nullptr;

    // Creation: the instance, the bar's own animator, the limit counters hidden.
    void Awake() override;
    // Once per scene: the sound mark from the record, music marked off and silenced.
    void Start() override;
    // Keeps the pause menu in step with `IsPause`.
    void Update() override;
    void OnDestroy() override;

    // Shows the quest amounts still to collect (a counter above its target is lowered to it),
    // then lets the controller test for a win.
    void UpdateQuestController();

    // Buttons.
    void ShowPauseMenu();
    void ButtonContinue();
    void ButtonRestart();
    void ButtonHome();
    void ButtonAudio();
    void ButtonMusic();
    void ButtonSpellAds();

    // The Classic score as shown, and the best beside it: the higher of the stored best and the
    // shown score, so that a new best shows the moment the count reaches it, long before the
    // game over stores it.
    void ShowClassicScore(int shownScore, int storedBest);

    // The "off" mark of a switch button (its child 1), or nullptr.
    static Node* OffMark(Node* button);

private:
    bool pauseShown_ = false;
};

// The text of each quest's remaining amount on the bar, in QuestKind order.
struct QuestText {
    QuestKind kind;
    TextLabel* UITopControl::*text;
};
inline constexpr std::array<QuestText, kQuestKindCount> kQuestTexts = {{
    {QuestKind::Dog, &UITopControl::TxtQuestDog},
    {QuestKind::Block, &UITopControl::TxtQuestBlock},
    {QuestKind::IronBox, &UITopControl::TxtQuestIronBox},
    {QuestKind::Ice, &UITopControl::TxtQuestIceNormal},
    {QuestKind::Gosh, &UITopControl::TxtQuestGosh},
    {QuestKind::BoomSp1, &UITopControl::TxtQuestBoomSp1},
    {QuestKind::BoomSp2, &UITopControl::TxtQuestBoomSp2},
    {QuestKind::Score, &UITopControl::TxtQuestScore},
    {QuestKind::BubbleBig, &UITopControl::TxtQuestBubbleBig},
    {QuestKind::CakeCream, &UITopControl::TxtQuestCakeCream},
    {QuestKind::Rocket, &UITopControl::TxtQuestRocket},
    {QuestKind::WaterMelon, &UITopControl::TxtQuestWaterMelon},
    {QuestKind::ChainIron, &UITopControl::TxtQuestChainIron},
    {QuestKind::Brick, &UITopControl::TxtQuestBrick},
    {QuestKind::Balloon, &UITopControl::TxtQuestBalloon},
    {QuestKind::BoxRed, &UITopControl::TxtQuestBoxRed},
    {QuestKind::BoxYellow, &UITopControl::TxtQuestBoxYellow},
    {QuestKind::BoxBlue, &UITopControl::TxtQuestBoxBlue},
}};

namespace quest_text_checks {
constexpr bool RowsFollowTheEnumeration() {
    for (std::size_t k = 0; k < kQuestTexts.size(); ++k) {
        if (static_cast<std::size_t>(kQuestTexts[k].kind) != k) return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumeration(), "kQuestTexts must be in QuestKind order");
}  // namespace quest_text_checks

}  // namespace tess
