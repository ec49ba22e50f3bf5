#include "ui/top_adsbar.h"

#include "engine/collider.h"
#include "engine/node.h"
#include "ui/ui_manager.h"

namespace tess {

void TopAdsbar::ResetBooster() {
    ++resetCount;
    if (Node* group = UiManager::TraySlotGroup()) group->SetActive(true);
    for (Node* effect : LstFxHammerRotation) {
        if (effect != nullptr) effect->SetActive(false);
    }
    if (ButtonSpell != nullptr) ButtonSpell->interactable = true;
}

}  // namespace tess
