#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace tess {

class TextLabel;

// The appear animation of a floating text such as the "+30" line bonus: each time its node
// is shown it pops up, rises a little, fades out and hides itself, so showing it again (as
// the score effect does for every bonus) plays it from the start.
class FloatingText : public Component {
public:
    float lifetime = 0.9f;  // seconds from shown to hidden
    float rise = 0.8f;      // world units it climbs over its lifetime

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Play();
    TextLabel* label_ = nullptr;
    Vec3 restPosition_{};
    bool restKnown_ = false;
};

}  // namespace tess
