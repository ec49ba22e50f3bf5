#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "play/tutorial_link.h"

namespace tess {

class Grid;
class Node;
class SpriteRenderer;
class TutorialHand;
struct Tile;
struct TutorialModule;

// The lesson played before the first Classic game and before a Challenge level that has one: on
// the level's prepared board, the hand taps the rotation booster, then the marked tray piece,
// then drags that piece onto the target cell. The player's actions move `Count` on (the booster
// button, a finished rotation, a placement); past step 2 the lesson ends and the mode's own game
// is set up. Only the first lesson of the level's list is played.
class TutorialControl : public Component, public TutorialLink {
public:
    // How long the hand is hidden after each step, and how long the last board stays.
    static constexpr float kStepPauseSeconds = 0.5f;
    static constexpr float kEndPauseSeconds = 0.68f;

    static TutorialControl* instance;

    TutorialHand* tutorialHand = nullptr;
    SpriteRenderer* SuperImage = nullptr;  // an overlay, off outside a lesson
    Node* FocusTus = nullptr;              // the spotlight mask, hidden outside a lesson
    Node* ButtonRotation = nullptr;        // the rotation booster's button
    Grid* TutorialGridPos = nullptr;       // the target cell of the lesson

    void Awake() override;
    void OnDestroy() override;

    void ShowTutorialClassic() override;
    void ShowTutorialPlays() override;
    // Ends a lesson where it stands: nothing is set up after it.
    void StopTutorial();

    bool isShowingTutorial() const override { return showing_; }
    int Count() const override { return count_; }
    void SetCount(int count) override { count_ = count; }
    int TutorialGridX() const override;
    int TutorialGridY() const override;
    bool IsHandShown() const override;
    void SetHandRendererEnabled(bool enabled) override;

private:
    Routine Lesson(bool classic);
    // The game of the mode the lesson came before: a new Classic game or the level's set-up.
    void StartGameOfMode(bool classic);
    // One column per frame, mirrored by the appear animation of the opposite cell.
    Routine BuildLessonBoard(const TutorialModule& lesson);
    void DealLessonTray(const TutorialModule& lesson);
    void HideHand();
    void ShowHand();
    Vec3 TraySlotPosition(int slot) const;

    bool showing_ = false;
    int count_ = 0;
    int slot_ = 0;  // the tray slot the hand points at, from 0
};

// Sets cell `grid` up as the lesson's tile `tile` says: the kind's object shown, filled or not,
// its level and look; the hint marker and the ice. Lesson cells count toward no spawn counter.
void SetUpLessonCell(Grid& grid, const Tile& tile);

}  // namespace tess
