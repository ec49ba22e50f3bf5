#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace tess {

class Node;

// The level map's parts, as the scene lays them out: the scrolled content holding the level
// buttons, the content's sections, and the avatar that marks where the player stands. It has
// no behaviour of its own: PanelLevelMap fills and scrolls it.
class LevelMapController : public Component {
public:
    Node* Content = nullptr;
    std::vector<Rect> RectContent;
    Node* Avatar = nullptr;
};

}  // namespace tess
