#pragma once

namespace tess {

class Node;

// The popups of the play scene that close a game or leave it, each built hidden under
// `parent` with its controls bound: the Classic game-over popup (LosePopupClassicControl),
// the rate popup (RateControl) and the quit-to-menu popup (PanelQuitLevelMap). Each returns
// the popup's root, the object the play controller shows.
Node& BuildLosePopupClassic(Node& parent);
Node& BuildRatePopup(Node& parent);
Node& BuildPanelQuitLevelMap(Node& parent);

}  // namespace tess
