/*
 * Builds the looks of a blast and of a rocket's trail as templates whose components redraw
 * themselves from their own age. WithBlastFlash wraps a burst's build so that a Flash child with
 * its sprite parts is added after the burst's own. When that child is enabled, BlastFlash zeroes
 * its age, measures how far the arms may run from where the node stands, and draws; updates then
 * add game time and draw again. The node must therefore stand in its place before it is enabled.
 * TrailPuff works the same way without the measuring.
 */
#include "effects/blast_effects.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cells/grid.h"
#include "effects/auto_despawn.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// Long enough to cross the largest board from any of its cells.
constexpr float kBeamReach = 20.0f;
// The glow is slightly wider than a cell; the narrow core is drawn over it, one order higher.
constexpr float kBeamWidth = 1.1f;
constexpr float kCoreWidth = 0.38f;
// The ring ends a little past the 3 x 3 area's rim.
constexpr float kRingEnd = 3.6f;
constexpr float kRingStart = 0.8f;
constexpr Color kBeamTint{1.0f, 0.72f, 0.3f, 1};
constexpr Color kCoreTint{1.0f, 0.97f, 0.85f, 1};
constexpr Color kRingTint{1.0f, 0.62f, 0.3f, 1};

constexpr float kTrailSeconds = 0.32f;
constexpr float kTrailSize = 0.5f;

SpriteRenderer& BlastPart(Node& parent, const char* name, const char* sprite, Color tint, int order) {
    Node& child = parent.CreateChild(name);
    auto& renderer = child.AddComponent<SpriteRenderer>(sprite, order, Vec2{1, 1});
    renderer.color = tint;
    return renderer;
}

// Shrinks and fades over its short life; the pool takes it back (AutoDespawn).
class TrailPuff : public Component {
public:
    SpriteRenderer* sprite = nullptr;
    void OnEnable() override {
        age_ = 0;
        Draw();
    }
    void Update() override {
        age_ += Engine::Get().time.deltaTime;
        Draw();
    }

private:
    void Draw() {
        // Halfway, at 0.16 s, k is 0.5: the size is 0.5 * 0.7 = 0.35 and the opacity 0.4. The
        // clamp holds the puff invisible if an update comes after its life has ended.
        const float k = std::clamp(age_ / kTrailSeconds, 0.0f, 1.0f);
        const float size = kTrailSize * (1 - 0.6f * k);
        node().localScale = {size, size, 1};
        if (sprite != nullptr) sprite->color.a = 0.8f * (1 - k);
    }
    float age_ = 0;
};

}  // namespace

void BlastFlash::OnEnable() {
    age_ = 0;
    MeasureArms();
    Draw();
}

void BlastFlash::Update() {
    age_ += Engine::Get().time.deltaTime;
    Draw();
}

void BlastFlash::MeasureArms() {
    // This reach stays in force when there is no controller or no cell lies under the flash. It is
    // set again at each showing because a pooled flash can come back on another cell.
    armCells_.fill(kBeamReach);
    const GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    // The bomb's cell is the one the flash was spawned on; the arms stop at the board's rim.
    const Vec3 at = node().Position();
    for (const Grid* cell : controller->ListAllGrids) {
        if (cell == nullptr || Distance2D(cell->node().Position(), at) > 0.05f) continue;
        // The half cell takes an arm from the cell's centre to the outer edge of the last cell. On
        // a board 9 wide with X = 2, the right arm gets 6.5 and the left 2.5, together 9. Y counts
        // downward, so the up arm uses Y itself.
        armCells_ = {static_cast<float>(controller->SizeMatrixX - cell->X) - 0.5f,
                     static_cast<float>(cell->X) + 0.5f, static_cast<float>(cell->Y) + 0.5f,
                     static_cast<float>(controller->SizeMatrixY - cell->Y) - 0.5f};
        return;
    }
}

void BlastFlash::Draw() {
    // The fade starts slowly: at half of kSeconds the opacity is still 1 - 0.25 = 0.75.
    const float fade = 1 - Evaluate(Ease::InQuad, std::clamp(age_ / kSeconds, 0.0f, 1.0f));
    if (shape == Shape::Cross) {
        // Each arm reaches as far as the removals have, and no further than the board.
        static constexpr std::array<Vec3, 4> kDirections = {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, 1, 0},
                                                            Vec3{0, -1, 0}};
        // Starting at the bomb cell's edge, the tip reaches 1.5 at 0.03 s, the far edge of the
        // first neighbour, and 3.5 at 0.09 s.
        const float spread = 0.5f + age_ * kCellsPerSecond;
        for (size_t arm = 0; arm < kDirections.size(); ++arm) {
            const float length = std::min(spread, armCells_[arm]);
            const Vec3 d = kDirections[arm];
            for (size_t layer = 0; layer < 2; ++layer) {
                SpriteRenderer* part = parts[arm * 2 + layer];
                if (part == nullptr) continue;
                const float width = layer == 0 ? kBeamWidth : kCoreWidth;
                // A glow stretched to twice the arm, centred on the bomb, would spill past the
                // rim; each arm is its own half, laid from the bomb outward.
                part->node().localPosition = d * (length * 0.5f);
                // The extra 0.4 adds 0.2 at both ends, so opposite arms overlap at the bomb and
                // leave no gap.
                part->node().localScale =
                    d.x != 0 ? Vec3{length + 0.4f, width, 1} : Vec3{width, length + 0.4f, 1};
                part->color.a = fade * (layer == 0 ? 0.85f : 1.0f);
            }
        }
        return;
    }
    // Growth ends at 0.7 * 0.42 = 0.294 s, and the ring then holds its size while it goes on
    // fading. Halfway there it is already 0.8 + 2.8 * 0.875 = 3.25 wide.
    const float grow = Evaluate(Ease::OutCubic, std::clamp(age_ / (kSeconds * 0.7f), 0.0f, 1.0f));
    const float size = kRingStart + (kRingEnd - kRingStart) * grow;
    for (size_t k = 0; k < 2; ++k) {
        if (parts[k] == nullptr) continue;
        const float s = k == 0 ? size : size * 1.15f;
        parts[k]->node().localScale = {s, s, 1};
        parts[k]->color.a = fade * (k == 0 ? 1.0f : 0.6f);
    }
}

NodeTemplate WithBlastFlash(NodeTemplate burst, BlastFlash::Shape shape, int order) {
    // The old build is copied into the new one, so a caller may assign the result back to the slot
    // the burst came from.
    auto build = [base = burst.build, shape, order](Node& node) {
        if (base) base(node);
        Node& flash = node.CreateChild("Flash");
        auto& look = flash.AddComponent<BlastFlash>();
        look.shape = shape;
        if (shape == BlastFlash::Shape::Cross) {
            for (size_t arm = 0; arm < 4; ++arm) {
                const std::string name = "Arm" + std::to_string(arm);
                look.parts[arm * 2] = &BlastPart(flash, (name + "Glow").c_str(), "glow", kBeamTint, order);
                look.parts[arm * 2 + 1] =
                    &BlastPart(flash, (name + "Core").c_str(), "glow", kCoreTint, order + 1);
            }
        } else {
            look.parts = {&BlastPart(flash, "Ring", "pop_ring", kRingTint, order + 1),
                          &BlastPart(flash, "Glow", "glow", kRingTint, order)};
        }
    };
    return {std::move(burst.name), std::move(build)};
}

NodeTemplate MakeRocketTrail(int order) {
    return {"FxRocketTrail", [order](Node& node) {
                auto& puff = node.AddComponent<TrailPuff>();
                puff.sprite = &node.AddComponent<SpriteRenderer>("puff", order, Vec2{1, 1});
                puff.sprite->color = {1.0f, 0.85f, 0.6f, 0.8f};
                // The 0.02 s margin lets the puff fade out fully before it is taken back.
                node.AddComponent<AutoDespawn>(kTrailSeconds + 0.02f);
            }};
}

}  // namespace tess
