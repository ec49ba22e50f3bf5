#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace tess {

class NoticePill;
class Node;
class PanelLevelMap;
class PanelQuitGame;
class TextLabel;

// The home panel: the player's starting point. The two mode buttons record the choice in
// the save record and load the play scene: Challenge opens the level the record's `Level`
// names, and the map button beside it opens the level map, where any open level can be picked.
// The small buttons share the game, open the leaderboard, open the store page to rate it and open
// the privacy policy, each first telling the ads manager that the player is leaving on purpose;
// the quit button asks before the app closes.
//
// A mode choice is saved before the play scene starts loading, so a crash while loading
// still starts the chosen mode next time. Once a load has started, further mode presses are
// ignored: a second load would only restart the first.
class PanelHomeController : public Component {
public:
    // The player's notices and the texts they show.
    static constexpr const char* kShareNotice = "Link copied!";
    static constexpr const char* kChallengeNotice = "Updating...";

    // Set by the scene.
    NoticePill* toast = nullptr;
    PanelQuitGame* quitPopup = nullptr;
    PanelLevelMap* levelMap = nullptr;
    TextLabel* bestScore = nullptr;
    TextLabel* levelReached = nullptr;  // the level Challenge opens
    Node* buttons = nullptr;            // the group that pops in when the panel shows
    // False when no Challenge level ships: the Challenge button then shows the "Updating..."
    // notice instead of starting a level.
    bool challengeAvailable = true;

    void OnEnable() override;

    void BtnClassic();
    void BtnChallenge();
    // The map button beside Challenge.
    void ButtonLevelMap();
    // A level picked on the map: Challenge mode at that level.
    void PlayChallengeLevel(int level);
    void ButtonShare();
    void ButtonLeaderboard();
    void ButtonRate();
    void ButtonPolicy();
    void ButtonQuit();

    // Replaces the menu by the play scene, holding its activation back until the first poll.
    Routine LoadScenceCoroutine();
    bool IsLoadingPlayScene() const { return loadingPlayScene_; }

private:
    void ChooseMode(int mode);
    void RefreshRecordTexts();
    bool loadingPlayScene_ = false;
};

}  // namespace tess
