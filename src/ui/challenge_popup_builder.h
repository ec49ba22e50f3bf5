#pragma once

namespace tess {

class FocusSpotlight;
class Node;

// The popups of a Challenge game, each built hidden under `parent` with its controls bound:
// the level-goal popup (GoalPopup, PopupGoalAgain), the victory panel with the win popup and its
// "Updating..." notice (PanelVictoryControl, WinPopupControl), the lose popup
// (LosePopupControl) and the spotlight of a spent limit (FocusSpotlight); the tips panel is
// tips_panel_builder.h. Each returns the object the play controller shows.
Node& BuildGoalPopup(Node& parent);
Node& BuildPanelVictory(Node& parent);
Node& BuildLosePopup(Node& parent);
FocusSpotlight& BuildLoseSpotlight(Node& parent);

}  // namespace tess
