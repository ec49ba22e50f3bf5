/*
 * Throws a fixed pool of confetti sprites upwards, lets them flutter down and fades them out.
 * Build makes the sprites and must run before the node is enabled, or there is nothing to throw.
 * OnEnable then gives each piece a new random start and resets the shared age, and Update moves
 * the pieces until each is switched off.
 */
#include "ui/lose_popup_classic_confetti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace tess {
namespace {

// The seven block hues of the art guide.
constexpr std::array<Color, 7> kHues = {{{0.91f, 0.32f, 0.29f, 1},
                                         {0.96f, 0.62f, 0.18f, 1},
                                         {0.96f, 0.83f, 0.24f, 1},
                                         {0.36f, 0.77f, 0.42f, 1},
                                         {0.24f, 0.71f, 0.90f, 1},
                                         {0.29f, 0.44f, 0.88f, 1},
                                         {0.71f, 0.36f, 0.88f, 1}}};
constexpr Vec2 kConfettiSize{0.36f, 0.24f};
constexpr float kGravity = -5.5f;
constexpr float kDrag = 0.985f;

}  // namespace

void ConfettiShower::Build(int order) {
    pieces_.clear();
    for (int k = 0; k < kPieces; ++k) {
        Node& piece = node().CreateChild("Confetti" + std::to_string(k));
        auto& sprite = piece.AddComponent<SpriteRenderer>("confetti", order, kConfettiSize);
        // The hues repeat after seven pieces: piece 7 takes the first hue again, and the 48 pieces
        // use the last hue six times and the others seven.
        sprite.color = kHues[static_cast<size_t>(k) % kHues.size()];
        pieces_.push_back({&sprite});
    }
}

void ConfettiShower::OnEnable() {
    age_ = 0;
    Random& random = Engine::Get().random;
    for (Piece& piece : pieces_) {
        Node& node = piece.sprite->node();
        // Update switches finished pieces off, so a repeated show has to switch them on again.
        node.SetActive(true);
        // A burst from a band across the popup's top, thrown up and outwards.
        node.localPosition = {random.Range(-3.8f, 3.8f), random.Range(3.6f, 4.6f), 0};
        node.localRotation = random.Range(0.0f, 360.0f);
        piece.velocity = {random.Range(-2.6f, 2.6f), random.Range(1.5f, 6.0f), 0};
        piece.spin = random.Range(-420.0f, 420.0f);
        piece.sway = random.Range(0.0f, 6.28f);
    }
}

void ConfettiShower::Update() {
    const float dt = Engine::Get().time.unscaledDeltaTime;
    age_ += dt;
    for (Piece& piece : pieces_) {
        Node& node = piece.sprite->node();
        if (!node.ActiveSelf()) continue;
        piece.velocity.y += kGravity * dt;
        piece.velocity.x *= kDrag;
        // Caps the fall at 3.2 units a second. A piece thrown up at 1.5 gets there after about
        // 0.85 s, since (1.5 + 3.2) / 5.5 is 0.85.
        piece.velocity.y = std::max(piece.velocity.y, -3.2f);
        piece.sway += dt * 5;
        // The sway is added to the movement but not to the stored velocity, so the drag never
        // damps it.
        node.localPosition.x += (piece.velocity.x + 0.6f * std::sin(piece.sway)) * dt;
        node.localPosition.y += piece.velocity.y * dt;
        node.localRotation += piece.spin * dt;
        // Pieces fade out over the last half second and leave the screen's lower part empty.
        const float fade = std::clamp((kSeconds - age_) / 0.5f, 0.0f, 1.0f);
        // With kSeconds at 3.2, the alpha is 1 up to age 2.7, 0.5 at 2.95 and 0 at 3.2. This also
        // restores the alpha on a new show, as OnEnable does not touch it.
        piece.sprite->color.a = fade;
        if (fade <= 0 || node.localPosition.y < -9.0f) node.SetActive(false);
    }
}

}  // namespace tess
