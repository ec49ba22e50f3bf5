#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace tess {

class ButtonLevelController;
class LevelMapController;
class Node;
class ScrollView;

// What a level's button covers around its centre on the map: its disc and, under it, the row of
// stars of a passed level. The path's dots keep out of it.
struct LevelFootprint {
    float radius = 0.875f;
    float starsLeft = -0.8f, starsRight = 0.8f, starsBottom = -1.28f, starsTop = -0.64f;
};

// Where up to `count` dots of radius `dotRadius` go on the path from a level's button at `from`
// to the next one's at `to`, relative to `from`: spread evenly over the stretch of the straight
// line between them that neither button nor its stars cover, so no dot peeks out from under a
// button. A short stretch takes fewer dots (at least one while the buttons leave any room).
std::vector<Vec3> PathDotPlaces(Vec3 from, Vec3 to, int count, float dotRadius,
                                const LevelFootprint& footprint);

// The level map of the menu: a scrolling path of level buttons from level 1 at the bottom up to
// the last level, opened from the home panel. Each time it opens, the avatar stands over the level
// being played now (the save record's LevelMax) and the list scrolls so that level is in view. A
// press on an open level plays it (`onPlayLevel`); a press that was part of a scroll, or on a
// locked level, does nothing.
//
// Only the levels in view have a button: a run of hundreds of levels keeps a dozen or so, built
// as the screen first needs them and handed from level to level as the map scrolls, each taking
// the face, number, place and path dots of the level it shows now.
class PanelLevelMap : public Component {
public:
    LevelMapController* map = nullptr;
    ScrollView* scroll = nullptr;
    int levelCount = 0;
    // The buttons built so far; each shows the level in its `Level`, or is idle and hidden.
    std::vector<ButtonLevelController*> buttons;
    // Builds one more button under the content (the map's builder sets it).
    std::function<ButtonLevelController&()> makeButton;
    // Where level k's button stands in the content, and the content's scroll range for a screen.
    float buttonSpacing = 2.9f;
    float pathSwing = 2.4f;     // how far the path winds left and right
    float pathStep = 0.85f;     // radians of winding per level
    float bottomMargin = 2.6f;  // from the bottom edge of the screen to level 1
    // From the top edge to the last level: the header's height and, over the last level, the
    // whole avatar with its bob, so the player's marker never slips under the header.
    float topMargin = 4.7f;
    LevelFootprint footprint;  // what the path's dots keep out of (the builder sets it)
    float dotRadius = 0.16f;
    std::function<void(int level)> onPlayLevel;

    void Open();
    // The back button and the back action.
    void BtnBack();
    bool IsOpen() const;
    void Update() override;

    // Faces, avatar and scroll for this LevelMax.
    void Refresh(int levelMax);
    // A level button was pressed.
    void PressLevel(int level);
    // The level the avatar stands over: LevelMax, within the levels there are.
    int CurrentLevel(int levelMax) const;
    // The centre of level k's button in the content.
    Vec3 ButtonPosition(int level) const;
    // The button showing `level` now; null when the level is out of view.
    ButtonLevelController* ButtonOf(int level) const;
    // The levels that have a button now (first > last when none).
    int FirstShown() const { return firstShown_; }
    int LastShown() const { return lastShown_; }

private:
    // Gives every level in view (and one beyond each edge) a button, from the idle ones first.
    void Layout(bool force);
    void Show(ButtonLevelController& button, int level);

    int levelMax_ = 1;
    int firstShown_ = 1;
    int lastShown_ = 0;
};

}  // namespace tess
