/*
 * Runs the booster bar: the rotation booster and one gift icon per tray slot. ActiveSpell arms the
 * rotation and ResetBooster restores the bar, while ButtonGif opens the ad offer for a slot.
 * Update keeps the visible gifts in step with the tray through SlotHoldsPiece, the same test
 * ButtonGif applies to a tap. One slot number indexes the gifts, the rotation effects and the
 * controller's listStartBlock.
 */
#include "ui/top_adsbar.h"

#include <vector>

#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
#include "ui/popup_show_video_ads.h"
#include "ui/ui_manager.h"

namespace tess {

void TopAdsbar::SetSpellUsable(bool usable) {
    if (ButtonSpell == nullptr) return;
    ButtonSpell->interactable = usable;
    // The button and its icon fade while the booster is armed, so the player sees it is in use.
    std::vector<SpriteRenderer*> sprites;
    ButtonSpell->node().GetComponentsInChildren(sprites, true);
    for (SpriteRenderer* sprite : sprites) sprite->color.a = usable ? 1.0f : kDisabledAlpha;
}

void TopAdsbar::ResetBooster() {
    ++resetCount;
    SetShown(UiManager::TraySlotGroup(), true);
    for (Node* effect : LstFxHammerRotation) SetShown(effect, false);
    SetSpellUsable(true);
}

void TopAdsbar::ActiveSpell() {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr) return;
    DataSaveModule& record = controller->dataSave();
    // Recorded and saved at the first use only; later uses skip the write.
    if (!record.IsFirstRotationBlock) {
        record.IsFirstRotationBlock = true;
        controller->SaveData();
    }
    // Every gift icon goes while the rotation is armed, but the effect appears only on slots with
    // a visible piece.
    for (size_t slot = 0; slot < Gits.size(); ++slot) {
        SetShown(Gits[slot], false);
        const Block* piece =
            slot < controller->listStartBlock.size() ? controller->listStartBlock[slot] : nullptr;
        if (piece != nullptr && piece->node().ActiveInHierarchy()) SetShown(LstFxHammerRotation[slot], true);
    }
    controller->IsBoosterRotation = true;
    // Also blocks a second press until ResetBooster makes the button usable again.
    SetSpellUsable(false);
}

bool TopAdsbar::SlotHoldsPiece(int id) const {
    const GameplayControl* controller = GameplayControl::instance;
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (controller == nullptr || id < 0 || id >= static_cast<int>(controller->listStartBlock.size()))
        return false;
    const Block* piece = controller->listStartBlock[static_cast<size_t>(id)];
    return piece != nullptr && piece->node().ActiveSelf();
}

void TopAdsbar::ButtonGif(int id) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || controller->IsFailed) return;
    if (id < 0 || id >= static_cast<int>(Gits.size())) return;
    // A played slot has no piece to upgrade: the booster would be lost at the next deal.
    if (!SlotHoldsPiece(id)) return;
    Node* panel = controller->PanelShowVideoAds;
    if (panel == nullptr) return;
    // The offer sits on the panel's first child; it must know its slot before it opens.
    if (!panel->Children().empty()) {
        if (auto* offer = panel->Children().front()->GetComponent<PopupShowVideoAds>())
            offer->IdStartBlock = id;
    }
    SetShown(panel, true);
    // Hidden while its offer is open; the popup's EndAnimation shows it again if the booster was
    // not granted.
    SetShown(Gits[static_cast<size_t>(id)], false);
}

void TopAdsbar::Update() {
    for (size_t slot = 0; slot < Gits.size(); ++slot) {
        Node* gift = Gits[slot];
        // Hidden gifts are skipped and keep their last stored state; once shown again, they are
        // compared with the tray at the next update.
        if (gift == nullptr || !gift->ActiveSelf()) continue;
        const bool usable = SlotHoldsPiece(static_cast<int>(slot));
        // The sprites are searched and recoloured only when the state changes. When a piece leaves
        // slot 1, for example, its visible gift goes from 1 to 0 once, and later frames stop here.
        if (giftUsable_[slot] == static_cast<int>(usable)) continue;
        giftUsable_[slot] = static_cast<int>(usable);
        // Turned off together with the fade, so a dimmed gift does not take taps.
        if (auto* button = gift->GetComponent<Button>()) button->interactable = usable;
        std::vector<SpriteRenderer*> sprites;
        gift->GetComponentsInChildren(sprites, true);
        for (SpriteRenderer* sprite : sprites) sprite->color.a = usable ? 1.0f : kDisabledAlpha;
    }
}

}  // namespace tess
