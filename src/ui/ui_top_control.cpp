#include "ui/ui_top_control.h"

#include "engine/animator.h"
#include "engine/node.h"
#include "play/gameplay_control.h"

namespace tess {

void UITopControl::Awake() {
    instance = this;
    if (Ani == nullptr) Ani = node().GetComponent<Animator>();
    if (InfoTime != nullptr) InfoTime->SetActive(false);
    if (InfoMove != nullptr) InfoMove->SetActive(false);
}

void UITopControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UITopControl::UpdateQuestController() {
    if (GameplayControl::instance != nullptr) GameplayControl::instance->ShowWin();
}

}  // namespace tess
