#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace tess {

class SpriteRenderer;

// The confetti of a new best score: pieces in the seven block colours burst from the top of
// the popup and flutter down over it. Each show starts a fresh shower; the pieces are made once
// (see Build) and only moved afterwards. Runs on the real clock.
class ConfettiShower : public Component {
public:
    static constexpr int kPieces = 48;
    static constexpr float kSeconds = 3.2f;

    // Makes the pieces under this node, drawn at `order`.
    void Build(int order);
    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        SpriteRenderer* sprite = nullptr;
        Vec3 velocity{};
        float spin = 0;
        float sway = 0;
    };
    std::vector<Piece> pieces_;
    float age_ = 0;
};

}  // namespace tess
