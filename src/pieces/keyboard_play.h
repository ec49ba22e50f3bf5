#pragma once

#include "engine/component.h"
#include "engine/game_key.h"
#include "engine/routine.h"

namespace tess {

class Node;

// Keyboard play for players who cannot drag precisely: the arrow keys move a cursor over the
// board, 1 to 3 (or Tab for the next one) choose a tray piece, R turns it while the rotation
// booster is armed, and Enter or Space places it where the cursor is. A placement is a drag
// the game makes itself, with the finger's path a player's drag would take: the same preview,
// the same refusals as a press on the piece (a popup over it, a locked board, a piece that fits
// nowhere) and, in a tutorial, its target cell only. Escape stays the front end's back action.
//
// The cursor and a highlight behind the chosen piece show from the first key on and hide again
// when the player presses with the mouse or a finger.
class KeyboardPlay : public Component {
public:
    static inline KeyboardPlay* instance = nullptr;
    // Frames a keyboard drag glides over, as a quick finger.
    static constexpr int kGlideFrames = 8;

    Node* cursor = nullptr;  // drawn over the cursor's cell (scene)
    Node* choice = nullptr;  // drawn behind the chosen tray piece (scene)

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    int CursorX() const { return cursorX_; }
    int CursorY() const { return cursorY_; }
    int ChosenSlot() const { return chosenSlot_; }
    bool Shown() const { return shown_; }
    bool Busy() const { return static_cast<bool>(drag_); }

private:
    void Handle(GameKey key);
    void ChooseNextShown(int from);
    bool SlotShown(int slot) const;
    void Place();
    void Turn();
    void ShowMarkers();
    // A press on the chosen piece, the glide to where its anchor lies over the cell, a release.
    Routine DragRoutine(int slot, int x, int y);
    // A press on the chosen piece shorter than the booster's hold: the booster's turn.
    Routine TapRoutine(int slot);

    int cursorX_ = -1;  // unplaced until the board is known: then its middle
    int cursorY_ = -1;
    int chosenSlot_ = 0;
    bool shown_ = false;
    RoutineHandle drag_;
};

}  // namespace tess
