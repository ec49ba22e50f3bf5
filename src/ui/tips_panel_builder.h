#pragma once

namespace tess {

class Node;

// The tips panel that opens every Challenge level (TipsController), built hidden under `parent`:
// a shade that starts the level at a tap, a card whose ribbon bears the panel's caption, the tip
// picture with its animator (one state per tip), the tip's line of text and a "Tap to start"
// hint. Returns the panel the play controller shows.
Node& BuildPanelTips(Node& parent);

}  // namespace tess
