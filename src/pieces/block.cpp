/*
 * Builds a piece's cell nodes once and then shows shapes by switching those nodes on and off.
 * Awake has to run first, since it fills the two cell arrays that the other methods loop over.
 * ApplyMatrix stores and shows a shape for InitBlock and for both turns. InitBlock comes before
 * SetIsClearBlock, because it drops the clear-block flag. While the appear routine runs it owns
 * the piece's scale, and OnDisable settles that scale if the piece is hidden midway.
 */
#include "pieces/block.h"

#include <algorithm>
#include <string>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "pieces/block_color_define.h"
#include "pieces/block_prefab.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr float kTrayScale = 0.45f;
constexpr float kAppearStep = 0.03f;
// The clear-block piece is no colour of the seven: it has a sprite of its own.
constexpr const char* kClearBlockSprite = "block_clear";

// The play controller's value wins; without a controller the piece falls back to 0.45.
Vec3 TrayScale() {
    if (GameplayControl::instance != nullptr) return GameplayControl::instance->ScaleStarBlock;
    return {kTrayScale, kTrayScale, kTrayScale};
}

}  // namespace

void Block::Awake() {
    listGridsCanMatch.clear();
    if (ChildParent == nullptr) ChildParent = &node().CreateChild("ChildParent");
    if (!HasTemplate(blockCellPrefap)) blockCellPrefap = MakeBlockCellPrefab();
    Scene* scene = node().GetScene();
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            Node& cell = scene->Instantiate(blockCellPrefap, ChildParent);
            // Column i grows to the right and row j downwards, with the anchor cell on the
            // container's origin: [2, 2] sits at (0, 0), [0, 0] at (-2, 2) and [4, 3] at (2, -1).
            cell.localPosition = {static_cast<float>(i - kPieceAnchor), static_cast<float>(kPieceAnchor - j),
                                  0};
            cell.localRotation = 0;
            cell.name = "Cell_" + std::to_string(i) + "_" + std::to_string(j);
            listBlockCell[i][j] = cell.GetComponent<SpriteRenderer>();
            listBlockCellAnimator[i][j] = cell.GetComponent<Animator>();
        }
    }
    node().localScale = {kTrayScale, kTrayScale, kTrayScale};
}

void Block::OnDisable() {
    pressed_ = false;
    // Hiding the piece stops its appear effect; leave it at its tray size rather than stuck
    // half grown when it is shown again.
    if (newBlockEffectCoroutine && Engine::Get().routines.IsRunning(newBlockEffectCoroutine)) {
        node().localScale = TrayScale();
    }
    // An empty handle keeps a later NewBlockEffect from stopping a routine that is already gone.
    newBlockEffectCoroutine = {};
}

void Block::SetBlockColor(BlockColor color) {
    _blockColor = color;
    const std::string sprite = BlockColorDefine::Instance().GetBlockSpriteByColor(color);
    for (auto& column : listBlockCell) {
        for (auto* cell : column) {
            if (cell != nullptr) cell->sprite = sprite;
        }
    }
}

void Block::SetHaveMatchPos(bool value) {
    _haveMatchPos = value;
    for (auto& column : listBlockCell) {
        for (auto* cell : column) {
            if (cell != nullptr) cell->color = value ? col1 : col2;
        }
    }
}

// Reads the cell's own flag, not its parents', so the answer still follows the shape while the
// whole piece is hidden.
bool Block::IsCellShown(int i, int j) const {
    const auto* cell = listBlockCell[i][j];
    return cell != nullptr && cell->node().ActiveSelf();
}

void Block::ApplyMatrix(const PieceMatrix& matrix) {
    MatrixMoveBlock = matrix;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            if (auto* cell = listBlockCell[i][j]) cell->node().SetActive(matrix.IsFilled(i, j));
        }
    }
    if (!_isBlockClear) return;
    // A turned clear-block piece restarts every cell's blink so that its cells blink in step.
    for (auto& column : listBlockCellAnimator) {
        for (auto* animator : column) {
            if (animator != nullptr && !animator->CurrentState().empty())
                animator->Play(animator->CurrentState(), 0);
        }
    }
}

void Block::InitBlock(const PieceMatrix& matrix) {
    // The flag goes first: ApplyMatrix would otherwise restart the blink of a former clear-block
    // piece just before the loop below turns it off.
    _isBlockClear = false;
    ApplyMatrix(matrix);
    for (auto& column : listBlockCellAnimator) {
        for (auto* animator : column) {
            if (animator != nullptr) animator->SetEnabled(false);
        }
    }
}

void Block::InitScaleBlock() {
    for (auto& column : listBlockCell) {
        for (auto* cell : column) {
            if (cell != nullptr)
                cell->node().localScale = {kProxyCellScale, kProxyCellScale, kProxyCellScale};
        }
    }
}

void Block::SetIsClearBlock() {
    _isBlockClear = true;
    ShowClearLook();
}

void Block::ShowClearLook() {
    for (auto& column : listBlockCell) {
        for (auto* cell : column) {
            // A later SetBlockColor replaces this sprite, so the look has to go on after the
            // colour.
            if (cell != nullptr) cell->sprite = kClearBlockSprite;
        }
    }
    for (auto& column : listBlockCellAnimator) {
        for (auto* animator : column) {
            if (animator != nullptr) animator->SetEnabled(true);
        }
    }
}

void Block::SetPossBlock() {
    // The box starts at the origin, so it always holds the anchor cell [2, 2].
    Vec3 max{}, min{};
    for (const auto& child : ChildParent->Children()) {
        // Needs the piece itself active: under a hidden parent every cell is skipped and the
        // centre comes out as (0, 0).
        if (!child->ActiveInHierarchy()) continue;
        const Vec3 p = child->localPosition;
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
    }
    // With cells [2, 2], [3, 2] and [4, 2] shown, x runs from 0 to 2 and y stays 0, so the centre
    // is (1, 0) and the container moves to (-1, 0).
    PossCenter = {(min.x + max.x) / 2, (min.y + max.y) / 2, 0};
    ChildParent->localPosition = {-PossCenter.x, -PossCenter.y, node().localPosition.z};
}

void Block::NewBlockEffect() {
    // Two routines would both write the scale, so the older one is stopped before a new one
    // starts.
    if (newBlockEffectCoroutine) StopRoutine(newBlockEffectCoroutine);
    newBlockEffectCoroutine = StartRoutine(NewBlockEffectRoutine());
}

Routine Block::NewBlockEffectRoutine() {
    node().localScale = {0, 0, 0};
    const Vec3 target = TrayScale();
    float t = 0;
    co_await NextFrame();
    while (true) {
        // A fixed step per frame: the piece grows in 15 to 16 frames whatever the frame time.
        t += kAppearStep;
        node().localScale = {t, t, t};
        if (t >= kTrayScale) break;
        co_await NextFrame();
    }
    // The steps can end past the tray size, about 0.48 after 16 of them, so the exact value is set
    // last.
    node().localScale = target;
    newBlockEffectCoroutine = {};
}

void Block::ShakeBlock(float time) {
    Engine& engine = Engine::Get();
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) {
            SpriteRenderer* cell = listBlockCell[i][j];
            if (cell == nullptr || !cell->node().ActiveSelf()) continue;
            // A piece faded because it fits nowhere still shakes and breaks at full opacity.
            cell->color = col1;
            Node* cellNode = &cell->node();
            engine.tweens.Shake(*cellNode, time, {0.2f, 0.2f, 0}, 100, 90, true)
                .SetEase(Ease::Linear)
                .OnComplete([this, cellNode] {
                    // Only the node is hidden; `MatrixMoveBlock` keeps the shape. The colour is
                    // read here, at the tween's end, and combo 0 picks the first break effect.
                    cellNode->SetActive(false);
                    const NodeTemplate* effect =
                        BlockColorDefine::Instance().GetBreakEffectByColor(_blockColor, 0);
                    if (effect != nullptr && HasTemplate(*effect)) {
                        Engine::Get().pool.Spawn(*effect, cellNode->Position());
                    }
                });
        }
    }
}

void Block::rotateMatrixLeft() {
    // The `tess::` is needed, since the bare name would find this member, which takes no
    // arguments.
    ApplyMatrix(tess::rotateMatrixLeft(MatrixMoveBlock));
}

void Block::rotateMatrixRight() {
    ApplyMatrix(tess::rotateMatrixRight(MatrixMoveBlock));
}

}  // namespace tess
