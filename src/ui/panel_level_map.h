#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

namespace tess {

class ButtonLevelController;
class LevelMapController;
class Node;
class ScrollView;

// The level map of the menu: a scrolling path of level buttons from level 1 at the bottom up to
// the last level, opened from the home panel. Each time it opens, every button takes its face
// from the save record's LevelMax, the avatar stands over the level being played now and the
// list scrolls so that level is in view. A press on an open level plays it (`onPlayLevel`); a
// press that was part of a scroll, or on a locked level, does nothing.
class PanelLevelMap : public Component {
public:
    LevelMapController* map = nullptr;
    ScrollView* scroll = nullptr;
    std::vector<ButtonLevelController*> buttons;  // level 1 first
    // Where level k's button stands in the content, and the content's scroll range for a screen.
    float buttonSpacing = 2.4f;
    float bottomMargin = 2.6f;  // from the bottom edge of the screen to level 1
    float topMargin = 3.6f;     // from the top edge (under the header) to the last level
    std::function<void(int level)> onPlayLevel;

    void Open();
    // The back button and the back action.
    void BtnBack();
    bool IsOpen() const;

    // Faces, avatar and scroll for this LevelMax.
    void Refresh(int levelMax);
    // A level button was pressed.
    void PressLevel(int level);
    // The level the avatar stands over: LevelMax, within the levels there are.
    int CurrentLevel(int levelMax) const;
};

}  // namespace tess
