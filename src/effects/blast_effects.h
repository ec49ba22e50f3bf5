#pragma once

#include <array>

#include "engine/component.h"
#include "engine/scene.h"

namespace tess {

class SpriteRenderer;

// The look of a blast, drawn over the burst at the bomb: a cross bomb's flash runs out along its
// row and column at the pace of the removals (one cell every 0.03 s) and fades; a square bomb's
// ring swells over its 3 x 3 area and fades. Both restart each time the pool shows them, on
// game time, so they keep pace with the removals they show.
class BlastFlash : public Component {
public:
    enum class Shape { Cross, Ring };
    // Cells a second: the removal's 0.03 s a cell.
    static constexpr float kCellsPerSecond = 1.0f / 0.03f;
    static constexpr float kSeconds = 0.42f;

    Shape shape = Shape::Cross;
    // Cross: a glow and a core per arm (right, left, up, down); ring: the ring and its glow.
    std::array<SpriteRenderer*, 8> parts{};

    void OnEnable() override;
    void Update() override;

private:
    void Draw();
    // How many cells the board reaches from the bomb, per arm (right, left, up, down).
    void MeasureArms();
    float age_ = 0;
    std::array<float, 4> armCells_{};
};

// The blasts' templates: the burst `burst` with the flash of `shape` over it.
NodeTemplate WithBlastFlash(NodeTemplate burst, BlastFlash::Shape shape, int order);

// A rocket's trail: a puff left behind in flight that shrinks and fades.
NodeTemplate MakeRocketTrail(int order);

}  // namespace tess
