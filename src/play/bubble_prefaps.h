#pragma once

#include <cstdint>

#include "engine/component.h"

namespace tess {

class SkeletonAnimation;

// The data of one bubble floating beside the board: which of the three cats it carries and its
// animated creature. Its object carries the tag "BubblePrefaps", by which a cleared row finds
// it; the controller sets both fields when it spawns the bubbles, and a popped bubble's quest
// flight takes its cat from here.
class BubblePrefaps : public Component {
public:
    static constexpr const char* kTag = "BubblePrefaps";

    std::int32_t SkinDog = 0;
    SkeletonAnimation* creature = nullptr;  // (scene)
};

}  // namespace tess
