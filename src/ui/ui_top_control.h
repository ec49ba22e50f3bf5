#pragma once

#include "engine/component.h"

namespace tess {

class Animator;
class Node;
class TextLabel;

// The in-game top bar: level or scores, quest counters, time and move counters and the pause
// flag. The play controller writes its texts. This holds the fields and the calls the play
// controller makes today; the top-bar feature completes the buttons and the quest display.
class UITopControl : public Component {
public:
    static inline UITopControl* instance = nullptr;

    Node* ModeChallenger = nullptr;
    Node* ModeClassic = nullptr;
    Animator* Ani = nullptr;
    TextLabel* TxtLevel = nullptr;
    Node* InfoTime = nullptr;
    TextLabel* TxtTime = nullptr;
    Node* InfoMove = nullptr;
    TextLabel* TxtMove = nullptr;
    TextLabel* TxtHighScoreOutLine = nullptr;
    TextLabel* TxtScoreOutLine = nullptr;
    bool IsPause = false;
    Node* BtnAudio = nullptr;
    Node* BtnMusic = nullptr;
    bool isMusic = false;

    // Creation: the instance, the bar's own animator, the limit counters hidden.
    void Awake() override;
    void OnDestroy() override;

    // Redraws the quest counters, then lets the controller test for a win. For now: only the win test.
    void UpdateQuestController();
};

}  // namespace tess
