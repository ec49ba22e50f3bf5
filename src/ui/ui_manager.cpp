#include "ui/ui_manager.h"

#include "engine/node.h"

namespace tess {
namespace {

void MoveTo(Node* object, const Node* anchor) {
    if (object != nullptr && anchor != nullptr) object->SetPosition(anchor->Position());
}

}  // namespace

Node* UiManager::TraySlotGroup() {
    if (instance == nullptr || instance->BlockMove1 == nullptr) return nullptr;
    return instance->BlockMove1->Parent();
}

void UiManager::Awake() {
    instance = this;
    MoveTo(Board, BoardPossMid);
}

void UiManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UiManager::SetPossBoardBackGround() {
    MoveTo(BlockBg, BgPossBot);
    MoveTo(BlockBgMove1, BlockMove1);
    MoveTo(BlockBgMove2, BlockMove2);
    MoveTo(BlockBgMove3, BlockMove3);
    MoveTo(Board, BoardPossMid);
}

}  // namespace tess
