/*
 * Throws a fixed set of sprite pieces out of a cell over an optional flash, anew at each showing.
 * Awake creates the child sprites once; OnEnable gives the pieces fresh hashed velocities, spins,
 * sizes and starting angles; Update advances the age, and Place computes the whole picture from
 * it. Only the age accumulates, so the path does not depend on the frame rate.
 */
#include "effects/break_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {
namespace {

constexpr float kTurn = 6.2831853f;
// The flash is over in the first part of the burst.
constexpr float kFlashShare = 0.55f;
constexpr float kFlashStartScale = 0.45f;

// A cheap hash to a value in [0, 1): the same burst number and piece give the same value.
float Jitter(unsigned burst, unsigned piece, unsigned salt) {
    // The salt separates the properties of one piece, so a new use needs a number of its own.
    // Adding 1 keeps piece 0 from dropping its term.
    unsigned h = burst * 0x9E3779B1u ^ (piece + 1) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 65536.0f;
}

}  // namespace

void BreakBurst::Awake() {
    const int order = look_.order;
    if (!look_.flash.empty()) {
        Node& flash = node().CreateChild("Flash");
        flash_ =
            &flash.AddComponent<SpriteRenderer>(look_.flash, order, Vec2{look_.flashSize, look_.flashSize});
        flash_->color = look_.flashTint;
    }
    for (int k = 0; k < look_.count; ++k) {
        // With 7 pieces and mixEvery 3, k = 2 and k = 5 are mixed in. The test for zero must come
        // first, or the remainder would divide by it.
        const bool mixed = look_.mixEvery > 0 && !look_.mixPiece.empty() && (k + 1) % look_.mixEvery == 0;
        Node& piece = node().CreateChild("Piece" + std::to_string(k));
        auto& sprite = piece.AddComponent<SpriteRenderer>(mixed ? look_.mixPiece : look_.piece, order + 1,
                                                          Vec2{look_.pieceSize, look_.pieceSize});
        // A mixed-in piece keeps its own colours.
        if (!mixed) sprite.color = look_.tint;
        pieces_.push_back({&sprite, {}, 0, 1, mixed ? 1.0f : look_.tint.a});
    }
}

void BreakBurst::OnEnable() {
    ++bursts_;
    age_ = 0;
    const auto count = static_cast<unsigned>(pieces_.size());
    const float turn = Jitter(bursts_, 0, 7) * kTurn;
    for (unsigned k = 0; k < count; ++k) {
        // Eight pieces stand 45 degrees apart and the nudge stays below 0.6 of that, 27 degrees,
        // so neighbours cannot change places.
        Piece& piece = pieces_[k];
        // Evenly round the cell, each piece nudged off its spoke and given its own speed.
        const float angle = turn + kTurn * (static_cast<float>(k) + 0.6f * Jitter(bursts_, k, 1)) /
                                       static_cast<float>(std::max(1u, count));
        const float speed = look_.speed * (0.55f + 0.6f * Jitter(bursts_, k, 2));
        piece.velocity = {std::cos(angle) * speed, std::sin(angle) * speed + look_.lift, 0};
        piece.spin = look_.spin * (2 * Jitter(bursts_, k, 3) - 1);
        piece.scale = 0.75f + 0.5f * Jitter(bursts_, k, 4);
        piece.turn = 360.0f * Jitter(bursts_, k, 5);
    }
    Place(0);
}

void BreakBurst::Update() {
    age_ += Engine::Get().time.deltaTime;
    Place(std::min(age_, look_.seconds));
}

void BreakBurst::Place(float t) {
    // A life of zero seconds counts as finished, which avoids the division.
    const float life = look_.seconds > 0 ? t / look_.seconds : 1.0f;
    // Pieces hold their colour, then fade fast at the end.
    const float alpha = std::clamp(1.0f - life * life * life, 0.0f, 1.0f);
    for (Piece& piece : pieces_) {
        Node& node = piece.sprite->node();
        // With lift 1.5 and gravity 9, a piece thrown level peaks 0.125 up after 1/6 s.
        node.localPosition = {piece.velocity.x * t, piece.velocity.y * t - 0.5f * look_.gravity * t * t, 0};
        node.localRotation = piece.turn + piece.spin * t;
        const float scale = piece.scale * (1.0f - 0.35f * life);
        node.localScale = {scale, scale, 1};
        piece.sprite->color.a = piece.alpha * alpha;
    }
    if (flash_ != nullptr) {
        const float k = std::clamp(life / kFlashShare, 0.0f, 1.0f);
        // The root makes it swell early: at k = 0.25 the scale is already 0.725.
        const float scale = kFlashStartScale + (1.0f - kFlashStartScale) * std::sqrt(k);
        flash_->node().localScale = {scale, scale, 1};
        flash_->color.a = look_.flashTint.a * (1.0f - k);
    }
}

}  // namespace tess
