#include "pieces/block_prefab.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block.h"

namespace tess {

NodeTemplate MakeBlockCellPrefab(int sortingOrder) {
    return {"BlockCell", [sortingOrder](Node& cell) {
                cell.AddComponent<SpriteRenderer>("", sortingOrder);
                auto& animator = cell.AddComponent<Animator>();
                AnimatorState blink;
                blink.name = kBlockCellBlinkState;
                blink.length = 0.8f;
                blink.loop = true;
                blink.apply = [](Node& node, float normalized) {
                    if (auto* sprite = node.GetComponent<SpriteRenderer>()) {
                        sprite->color.a = 0.65f + 0.35f * std::cos(normalized * 6.2831853f);
                    }
                };
                animator.AddState(std::move(blink));
                animator.Play(kBlockCellBlinkState, 0);
                animator.SetEnabled(false);
            }};
}

Block& CreatePieceNode(Node& parent, const std::string& name, Vec3 localPosition, int sortingOrder) {
    Node& piece = parent.CreateChild(name);
    // Kept inactive while it is put together, so that the piece wakes with its references set.
    const bool wasActive = piece.ActiveSelf();
    piece.SetActive(false);
    piece.localPosition = localPosition;
    Node& container = piece.CreateChild("ChildParent");
    auto& block = piece.AddComponent<Block>();
    block.ChildParent = &container;
    block.blockCellPrefap = MakeBlockCellPrefab(sortingOrder);
    // The collider is in the piece's own units: the 5 x 5 cells, whatever the piece's scale.
    piece.AddComponent<BoxCollider2D>(Vec2{5, 5});
    piece.SetActive(wasActive);
    return block;
}

}  // namespace tess
