#pragma once

#include <string>

#include "engine/component.h"
#include "engine/routine.h"

namespace tess {

class Node;
class NoticePill;
class TextLabel;

// The Classic game-over popup. Each time it is shown it wipes the lost game from the save
// record at once (so leaving from here never brings the lost board back), counts the score up
// from 0, stores a new best score and celebrates it, and may ask for a rating. It is in one of
// two states: counting (`canReplay` false, the play button hidden) and ready (`canReplay`
// true, the play button shown); a tap on play while counting is ignored.
class LosePopupClassicControl : public Component {
public:
    // The count-up: a pause, then about 1.4 s of steps of a 140th of the final score a frame.
    static constexpr float kCountDelaySeconds = 1.0f;
    static constexpr float kCountSeconds = 1.4f;
    static constexpr float kCountSteps = 140.0f;
    static constexpr const char* kBestScoreIconShow = "LosePopup BestScoreIcon Show";
    static constexpr const char* kShareNotice = "Link copied!";

    TextLabel* tScore = nullptr;
    TextLabel* tBest = nullptr;
    Node* ButtonPlay = nullptr;  // with an animator
    Node* ConfettiFx = nullptr;
    float score = 0;
    float _bestScoreOld = 0;
    bool canReplay = false;
    // A short notice under the card after a share (scene; may be absent).
    NoticePill* shareNotice = nullptr;

    // Shown: the counting state, the best score when the popup opened, the count-up started.
    void OnEnable() override;

    Routine IncreaseScore();
    // Deals a fresh tray, empties the board and stores the fresh game.
    void ClearGameData();

    // Buttons.
    void bPlayClick();
    void ButtonShare();
    // The leaderboard (not the rating page).
    void ButtonRate();
    void ButtonHome();
};

}  // namespace tess
