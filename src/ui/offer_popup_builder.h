#pragma once

namespace tess {

class Node;

// The two offers that trade an advertisement for a benefit, each built hidden under `parent`
// with its controls and its "ShowVideo" and "HideVideo" animations: the booster offer of a gift
// icon (PopupShowVideoAds) and the continue offer (PopupShowVideoAdsContinueGame). Each returns
// the offer's root, the object the play controller shows; the offer's component sits on the
// root's first child.
Node& BuildPanelShowVideoAds(Node& parent);
Node& BuildShowVideoAdsContinueGame(Node& parent);

}  // namespace tess
