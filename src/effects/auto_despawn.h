#pragma once

#include "engine/component.h"

namespace tess {

// Returns a short-lived effect to the pool `Time` seconds of game time after each time it is
// shown, so whoever spawns a burst or a flash never has to take it back.
class AutoDespawn : public Component {
public:
    AutoDespawn() = default;
    explicit AutoDespawn(float seconds) : Time(seconds) {}

    float Time = 2.0f;

    void OnEnable() override;
};

}  // namespace tess
