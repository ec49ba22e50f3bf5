#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace tess {

class SpriteRenderer;

// The look of one burst: what flies out of the cell, how many, how fast, and the flash behind.
struct BurstLook {
    std::string piece;  // sprite of each piece ("shard", "chunk", "bolt", ...)
    Color tint = Color::White();
    int count = 8;
    float pieceSize = 0.3f;  // world units
    float speed = 3.5f;      // world units a second at the start
    float gravity = 9.0f;    // pulls the pieces down, world units a second squared
    float lift = 1.5f;       // added upward speed, so pieces fountain before they fall
    float spin = 540.0f;     // degrees a second at most
    float seconds = 0.45f;   // life of the burst
    // A light that swells and fades behind the pieces; no flash when empty.
    std::string flash;
    Color flashTint = Color::White();
    float flashSize = 1.1f;
    // A second kind of piece mixed in (a rivet among plates), every `mixEvery`-th piece.
    std::string mixPiece;
    int mixEvery = 0;
    // Drawing order of the flash; the pieces draw just above it.
    int order = 20;
};

// The break of an obstacle: a short burst of pieces thrown out of the cell, spinning and falling
// as they fade, over a flash. It restarts each time the pooled object is shown. The spread of
// the pieces varies from burst to burst without drawing on the game's random source, so effects
// never change what a seeded game deals.
class BreakBurst : public Component {
public:
    explicit BreakBurst(BurstLook look) : look_(std::move(look)) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    const BurstLook& Look() const { return look_; }

private:
    struct Piece {
        SpriteRenderer* sprite = nullptr;
        Vec3 velocity{};
        float spin = 0;
        float scale = 1;
        float alpha = 1;  // the piece's own opacity, before the fade
        float turn = 0;   // its rotation at the start
    };
    void Place(float t);

    BurstLook look_;
    std::vector<Piece> pieces_;
    SpriteRenderer* flash_ = nullptr;
    float age_ = 0;
    unsigned bursts_ = 0;
};

}  // namespace tess
