/*
 * Supplies the shared frame of the popups: the shade, the titled card and the card's text style,
 * with two components that act on the card. BuildPopupCard attaches both to the popup's root,
 * which stays active while the card is scaled or hidden. PopupAppear reacts to the popup being
 * shown or hidden, while PopupStacking checks on every update whether a deeper popup covers this
 * one.
 */
#include "ui/popup_card.h"

#include "engine/collider.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "ui/menu_layout.h"
#include "ui/widgets.h"

namespace tess {
namespace {

// The shade's collider reaches past any screen the camera can show.
constexpr Vec2 kShadeReach{200, 200};
constexpr float kRibbonAspect = 180.0f / 820.0f;

}  // namespace

void PopupAppear::OnEnable() {
    if (card == nullptr) return;
    card->localScale = {kStartScale, kStartScale, 1};
    Engine::Get().tweens.Scale(*card, {1, 1, 1}, kSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

// Hiding can interrupt the pop-in. The running tween is stopped first, so it cannot go on changing
// the scale, and the card is then put back to full size.
void PopupAppear::OnDisable() {
    if (card == nullptr) return;
    Engine::Get().tweens.KillTweensOf(*card);
    card->localScale = {1, 1, 1};
}

// The list is collected once and not refreshed, so popups added later are not noticed, and those
// found must live as long as this one.
void PopupStacking::Start() {
    const Scene* scene = node().GetScene();
    if (scene == nullptr) return;
    std::vector<PopupStacking*> found;
    for (const auto& root : scene->Roots()) root->GetComponentsInChildren(found, true);
    for (const PopupStacking* popup : found) {
        if (popup != this) others_.push_back(popup);
    }
}

void PopupStacking::Update() {
    if (card != nullptr) card->SetActive(!IsCovered());
}

bool PopupStacking::IsCovered() const {
    for (const PopupStacking* other : others_) {
        // The comparison is strict: two open popups of equal depth both keep their cards, where
        // otherwise each would hide the other.
        if (other->depth > depth && other->node().ActiveInHierarchy()) return true;
    }
    return false;
}

SpriteRenderer& BuildPopupShade(Node& popup, const PopupDepth& depth, float alpha) {
    SpriteRenderer& shade = CreateSprite(popup, "Shade", "bg_menu", {10.6875f, 19}, {}, depth.order);
    shade.color = {0, 0, 0, alpha};
    shade.node().AddComponent<CoverScreen>(kDesignAspect);
    shade.node().AddComponent<BoxCollider2D>(kShadeReach, depth.pick);
    return shade;
}

Node& BuildPopupCard(Node& popup, const PopupDepth& depth, Vec2 size, Vec3 position, const std::string& title,
                     bool popIn) {
    Node& card = popup.CreateChild("Card");
    card.localPosition = position;
    CreateSprite(card, "Panel", "panel_popup", size, {}, depth.Card());
    // For a card 8.0 by 6.8 the ribbon is 7.6 wide and about 1.67 high, centred at y = 3.15, so it
    // juts out above the card's top edge.
    const float ribbonWidth = size.x * 0.95f;
    Node& ribbon = CreateSprite(card, "Ribbon", "panel_ribbon", {ribbonWidth, ribbonWidth * kRibbonAspect},
                                {0, size.y / 2 - 0.25f, 0}, depth.Button())
                       .node();
    TextLabel& caption = CreateLabel(ribbon, "Title", title, 0.78f, {0, 0.16f, 0}, depth.Caption());
    caption.node().AddComponent<FittedText>(0.78f, ribbonWidth * 0.62f);
    if (popIn) popup.AddComponent<PopupAppear>().card = &card;
    auto& stacking = popup.AddComponent<PopupStacking>();
    stacking.card = &card;
    // The drawing order doubles as the stacking depth, so what is drawn on top is also what counts
    // as covering.
    stacking.depth = depth.order;
    return card;
}

TextLabel& CreateCardText(Node& card, const std::string& name, const std::string& text, float height,
                          float maxWidth, Vec3 position, int order) {
    TextLabel& label = CreateLabel(card, name, text, height, position, order);
    label.color = kPopupDarkText;
    label.outline = false;
    label.node().AddComponent<FittedText>(height, maxWidth);
    return label;
}

}  // namespace tess
