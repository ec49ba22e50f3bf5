#pragma once

#include <string>

#include "engine/component.h"

namespace tess {

class SkeletonAnimation;

// The victory panel: the victory character behind the win popup. Each time it shows, the
// character plays `Finish` once and then `Idle` in a loop.
class PanelVictoryControl : public Component {
public:
    SkeletonAnimation* CharVictory = nullptr;
    std::string Finish = "finish";
    std::string Idle = "idle";

    void OnEnable() override;
};

// Moves the victory cat's sprite with its animation: a jump with a squash for "finish", a
// gentle sway for "idle". It stands in for the skeletal art, which this game draws as one sprite.
class VictoryCatMotion : public Component {
public:
    SkeletonAnimation* skeleton = nullptr;
    std::string jump = "finish";  // the animation that leaps; any other sways
    void Update() override;
};

}  // namespace tess
