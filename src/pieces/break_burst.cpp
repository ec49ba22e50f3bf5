#include "pieces/break_burst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {
namespace {

// The bits of a float, to seed each burst from where it breaks. Spelt with memcpy rather than
// std::bit_cast because the web build's standard library does not have bit_cast yet.
std::uint32_t FloatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The four chip outlines, each drawn turned in kShardTurns steps ("shard_<outline>_<step>").
constexpr int kShardOutlines = 4;
constexpr int kShardTurns = 12;

// The sprite of outline `outline` turned to the step nearest `degrees` (anticlockwise).
const std::string& ShardSprite(int outline, float degrees) {
    static const auto kNames = [] {
        std::array<std::array<std::string, kShardTurns>, kShardOutlines> names;
        for (int o = 0; o < kShardOutlines; ++o) {
            for (int t = 0; t < kShardTurns; ++t)
                names[static_cast<size_t>(o)][static_cast<size_t>(t)] =
                    "shard_" + std::to_string(o) + "_" + std::to_string(t);
        }
        return names;
    }();
    // Rounded half away from zero, as lround does, without its library call (every chip, every frame).
    const double steps = static_cast<double>(degrees / (360.0f / kShardTurns));
    const int step = static_cast<int>(steps >= 0 ? std::floor(steps + 0.5) : std::ceil(steps - 0.5));
    const int turn = ((step % kShardTurns) + kShardTurns) % kShardTurns;
    return kNames[static_cast<size_t>(outline)][static_cast<size_t>(turn)];
}
// Every chip is drawn at its sprite's own size (40 px of a 100 px cell), the size its texture is
// made at when the game starts: any other size would rasterise new textures in the middle of
// play. The chips differ in size through their outlines.
constexpr float kShardSize = 0.4f;
// The flash's white square is the block's size (92 of its 120 px).
constexpr float kFlashSize = 1.2f;
constexpr float kTwoPi = 6.2831853f;

Color Lighter(Color colour, float amount) {
    return {colour.r + (1 - colour.r) * amount, colour.g + (1 - colour.g) * amount,
            colour.b + (1 - colour.b) * amount, colour.a};
}

float SmoothStep(float from, float to, float t) {
    const float k = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
    return k * k * (3 - 2 * k);
}

}  // namespace

void BlockBreakBurst::Build(int order) {
    Node& flash = node().CreateChild("Flash");
    flash_ = &flash.AddComponent<SpriteRenderer>("break_flash", order, Vec2{kFlashSize, kFlashSize});
    flash_->color = Lighter(tint_, 0.6f);
    shards_.clear();
    for (int k = 0; k < style_.shards; ++k) {
        Node& chip = node().CreateChild("Shard" + std::to_string(k));
        const int outline = k % kShardOutlines;
        shards_.push_back(
            {&chip.AddComponent<SpriteRenderer>(ShardSprite(outline, 0), order, Vec2{kShardSize, kShardSize}),
             outline});
    }
}

void BlockBreakBurst::OnEnable() {
    const Engine& engine = Engine::Get();
    const Vec3 at = node().Position();
    random_.Seed(engine.time.frameCount * 0x9E3779B97F4A7C15ull ^ (std::uint64_t{FloatBits(at.x)} << 32) ^
                 FloatBits(at.y));
    age_ = 0;
    // Thrown when first drawn: the throw only shapes the picture, and its source is the burst's
    // own, seeded here, so a burst drawn later shows what it would have shown thrown now.
    thrown_ = false;
    RequestBeforeDraw();
    Engine::Get().pool.Despawn(node(), style_.seconds);
}

void BlockBreakBurst::Throw() {
    thrown_ = true;
    const float first = random_.Range(0.0f, kTwoPi);
    for (size_t k = 0; k < shards_.size(); ++k) {
        Shard& shard = shards_[k];
        // Spread round the circle, each chip a little off its share, with an upward kick so the
        // burst rises before it falls.
        const float angle = first + kTwoPi * (static_cast<float>(k) + random_.Range(-0.35f, 0.35f)) /
                                        static_cast<float>(shards_.size());
        const float speed = style_.speed * random_.Range(0.45f, 1.0f);
        shard.start = {0.28f * std::cos(angle), 0.28f * std::sin(angle), 0};
        shard.velocity = {speed * std::cos(angle), speed * std::sin(angle) + random_.Range(1.5f, 3.5f), 0};
        shard.spin = random_.Range(360.0f, 900.0f) * (random_.Value() < 0.5f ? -1.0f : 1.0f);
        shard.turn = random_.Range(0.0f, 360.0f);
        // A few chips catch the light.
        shard.sprite->color = random_.Value() < 0.3f ? Lighter(tint_, 0.35f) : tint_;
    }
}

void BlockBreakBurst::Place(Shard& shard) const {
    const float t = age_;
    Node& chip = shard.sprite->node();
    chip.localPosition = {shard.start.x + shard.velocity.x * t,
                          shard.start.y + shard.velocity.y * t + 0.5f * kGravity * t * t, 0};
    // Spinning by showing the chip's turned drawing: a sprite turned as it is drawn costs the
    // software renderer many times an upright one, and a burst has a hundred chips. The name is
    // set only when the turn changes: a chip shows one drawing for several frames.
    const std::string& drawing = ShardSprite(shard.outline, shard.turn + shard.spin * t);
    if (&drawing != shard.drawing) {
        shard.sprite->sprite = drawing;
        shard.drawing = &drawing;
    }
    shard.sprite->color.a = 1 - SmoothStep(kFadeFrom, 1.0f, std::clamp(t / style_.seconds, 0.0f, 1.0f));
}

void BlockBreakBurst::Update() {
    age_ += Engine::Get().time.deltaTime;
    RequestBeforeDraw();
}

void BlockBreakBurst::BeforeDraw() {
    if (!thrown_) Throw();
    for (Shard& shard : shards_) Place(shard);
    const float flash = std::clamp(age_ / kFlashSeconds, 0.0f, 1.0f);
    // Faded, not grown: its texture stays the one made at start-up.
    flash_->color.a = 1 - flash;
}

NodeTemplate MakeBreakBurst(std::string name, Color tint, BreakBurstStyle style, int order) {
    return {std::move(name), [tint, style, order](Node& node) {
                node.AddComponent<BlockBreakBurst>(tint, style).Build(order);
            }};
}

}  // namespace tess
