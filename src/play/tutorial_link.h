#pragma once

namespace tess {

// What the play controller and the pieces need from the tutorial while it runs: whether one is
// showing, its step counter, the one cell a tutorial move may use, and its pointing hand. The
// tutorial driver implements it and registers itself as the controller's `tutorial`; with none
// registered no tutorial is showing.
class TutorialLink {
public:
    virtual ~TutorialLink() = default;
    virtual bool isShowingTutorial() const = 0;
    virtual int Count() const = 0;
    virtual void SetCount(int count) = 0;
    // The cell [X, Y] on which the current tutorial move must be placed.
    virtual int TutorialGridX() const = 0;
    virtual int TutorialGridY() const = 0;
    virtual bool IsHandShown() const = 0;
    // The hand's renderer is switched off while the finger drags a piece, and on again at release.
    virtual void SetHandRendererEnabled(bool enabled) = 0;
    // Starts the scripted first Classic game, which deals its own pieces.
    virtual void ShowTutorialClassic() = 0;
    // Starts the lesson of a Challenge level; when it ends the level's own set-up follows
    // (GameplayControl::CreateBoardEffectModeChallenger).
    virtual void ShowTutorialPlays() = 0;
};

}  // namespace tess
