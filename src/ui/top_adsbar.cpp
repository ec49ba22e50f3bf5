#include "ui/top_adsbar.h"

#include <vector>

#include "engine/collider.h"
#include "engine/display_object.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"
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
    if (!record.IsFirstRotationBlock) {
        record.IsFirstRotationBlock = true;
        controller->SaveData();
    }
    for (size_t slot = 0; slot < Gits.size(); ++slot) {
        SetShown(Gits[slot], false);
        const Block* piece =
            slot < controller->listStartBlock.size() ? controller->listStartBlock[slot] : nullptr;
        if (piece != nullptr && piece->node().ActiveInHierarchy()) SetShown(LstFxHammerRotation[slot], true);
    }
    controller->IsBoosterRotation = true;
    SetSpellUsable(false);
}

void TopAdsbar::ButtonGif(int id) {
    GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || controller->IsFailed) return;
    if (id < 0 || id >= static_cast<int>(Gits.size())) return;
    // The offer popup would read the slot (its IdStartBlock); it is an empty panel, so the scene
    // keeps the gift icons hidden and no player reaches it.
    SetShown(controller->PanelShowVideoAds, true);
    SetShown(Gits[static_cast<size_t>(id)], false);
}

}  // namespace tess
