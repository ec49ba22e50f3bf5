#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace tess {

class SpriteRenderer;

// How big a break is: bigger combos throw more chips, faster, for a little longer.
struct BreakBurstStyle {
    int shards = 6;
    float seconds = 0.4f;  // the whole effect, after which it goes back to the pool
    float speed = 4.0f;    // the fastest chip's launch speed, cells per second
};

// The break of one block: a short flash where it stood and a burst of chips in its colour,
// varied in shape, size and angle, thrown up and out, spinning, falling and fading. The chips
// are made once per pooled copy (MakeBreakBurst); every spawn throws a fresh burst and returns
// the copy to the pool when the burst is over. Runs on game time, so a paused game holds it.
//
// The look of each burst comes from a random source of its own, seeded by where and when it is
// spawned: the game's own draws (pieces, shuffles) never depend on how many chips were thrown.
//
// Where each chip is, which turned drawing it shows and how faded it is all follow from the
// burst's age, so they are set when the frame is drawn (BeforeDraw), not in every Update: a run
// that never draws (the simulator, most tests) only counts the age. The throw itself (each chip's
// path, spin and colour) is drawn from the burst's source at its first drawn frame.
class BlockBreakBurst : public Component {
public:
    static constexpr float kGravity = -26.0f;  // cells per second squared
    static constexpr float kFlashSeconds = 0.12f;
    // Chips fade over the last part of the burst.
    static constexpr float kFadeFrom = 0.5f;

    BlockBreakBurst(Color tint, BreakBurstStyle style) : tint_(tint), style_(style) {}

    // Makes the flash and the chips under this node, drawn at `order`.
    void Build(int order);
    void OnEnable() override;
    void Update() override;
    void BeforeDraw() override;

    const BreakBurstStyle& Style() const { return style_; }
    float Age() const { return age_; }

private:
    struct Shard {
        SpriteRenderer* sprite = nullptr;
        int outline = 0;
        Vec3 start{};
        Vec3 velocity{};
        float spin = 0;
        float turn = 0;
        const std::string* drawing = nullptr;  // the turned drawing the sprite shows now
    };
    void Throw();
    void Place(Shard& shard) const;

    Color tint_;
    BreakBurstStyle style_;
    SpriteRenderer* flash_ = nullptr;
    std::vector<Shard> shards_;
    float age_ = 0;
    bool thrown_ = false;  // the chips of this spawn have their paths and colours
    Random random_;
};

// The template of a block's break in `tint`, named `name` (the pool keeps copies by name).
NodeTemplate MakeBreakBurst(std::string name, Color tint, BreakBurstStyle style, int order);

}  // namespace tess
