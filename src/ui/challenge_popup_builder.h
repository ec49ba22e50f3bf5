#pragma once

namespace tess {

class FocusSpotlight;
class Node;

// The popups of a Challenge game, each built hidden under `parent` with its controls bound:
// the level-goal popup (GoalPopup, PopupGoalAgain), the victory panel with the win popup and its
// "Updating..." notice (PanelVictoryControl, WinPopupControl), the lose popup
// (LosePopupControl), the tips panel that opens every level (TipsController) and the spotlight
// of a spent limit (FocusSpotlight). Each returns the object the play controller shows.
Node& BuildGoalPopup(Node& parent);
Node& BuildPanelVictory(Node& parent);
Node& BuildLosePopup(Node& parent);
Node& BuildPanelTips(Node& parent);
FocusSpotlight& BuildLoseSpotlight(Node& parent);

}  // namespace tess
