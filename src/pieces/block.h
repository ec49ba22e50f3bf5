#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "pieces/block_color.h"
#include "pieces/piece_matrix.h"

namespace tess {

class Animator;
class Grid;
class SpriteRenderer;

// One piece on screen: a 5 x 5 grid of cell sprites of which the shape's filled cells are shown.
// The play scene has four: the three tray pieces and the drag proxy that follows the finger.
// The piece holds its own copy of its shape; loading or turning a shape only shows and hides the
// 25 cells it made once at creation, so dealing allocates nothing. A press on a tray piece
// starts a drag (or, with the rotation booster armed, a short tap turns the piece).
class Block : public Component {
public:
    using CellGrid = std::array<std::array<SpriteRenderer*, kPieceSize>, kPieceSize>;
    using AnimatorGrid = std::array<std::array<Animator*, kPieceSize>, kPieceSize>;

    // Rotation-booster taps shorter than this turn the piece; longer presses start a drag.
    static constexpr float kBoosterHoldSeconds = 0.3f;
    // Local scale of every cell of the drag proxy: small gaps show between its cells.
    static constexpr float kProxyCellScale = 0.9f;

    bool _isBlockClear = false;
    PieceMatrix MatrixMoveBlock;
    NodeTemplate blockCellPrefap;  // one cell: a sprite with an animator (scene)
    Node* ChildParent = nullptr;   // container of the 25 cells (scene)
    CellGrid listBlockCell{};
    AnimatorGrid listBlockCellAnimator{};
    Color col1{1, 1, 1, 1};
    Color col2{1, 1, 1, 0.4f};
    BlockColor _blockColor = BlockColor::BC_0;
    std::vector<Grid*> listGridsCanMatch;
    bool _haveMatchPos = true;
    float _time = 1.0f;
    RoutineHandle newBlockEffectCoroutine;
    Vec3 PossCenter{};

    // Creation: the 25 cells, named "Cell_<i>_<j>", and the tray scale 0.45.
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    bool IsBlockClear() const { return _isBlockClear; }
    BlockColor blockColor() const { return _blockColor; }
    // Stores the colour and gives all 25 cells, shown or not, its sprite.
    void SetBlockColor(BlockColor color);
    bool haveMatchPos() const { return _haveMatchPos; }
    // Stores the flag and tints every cell: opaque when the piece fits somewhere, faded if not.
    void SetHaveMatchPos(bool value);

    // Loads a shape: clears the clear-block flag, copies the matrix, shows the filled cells and
    // stops their blink. Colour, tint and centre stay; callers set them afterwards.
    void InitBlock(const PieceMatrix& matrix);
    void InitScaleBlock();
    // Makes this a clear-block piece: it may go over occupied cells and clears them. It takes the
    // clear-block look (ShowClearLook) until the next shape is loaded.
    void SetIsClearBlock();
    // The clear-block piece's look: every cell the pearl sparkle block, blinking. The drag proxy
    // takes it too, without becoming a clear-block piece itself.
    void ShowClearLook();
    // Recentres the shown cells on the piece (the box always holds the anchor cell [2, 2]).
    void SetPossBlock();
    // Grows the piece from nothing to its tray size, 0.03 per frame.
    void NewBlockEffect();
    // Shakes every shown cell for `time` seconds, then breaks it into its colour's effect.
    void ShakeBlock(float time);
    // A quarter turn clockwise on screen.
    void rotateMatrixLeft();
    // A quarter turn counter-clockwise on screen.
    void rotateMatrixRight();

    // Tries to start a drag of this piece; ignored while play is locked, a drag is under way, the
    // piece is hidden, or it fits nowhere and is not a clear-block piece.
    void SetBlockMove();
    // The rotation booster's action on this piece (stored in the controller's ActiveBooster).
    void RotateByBooster();

    // Whether cell [i, j] is shown.
    bool IsCellShown(int i, int j) const;

private:
    Routine NewBlockEffectRoutine();
    void ApplyMatrix(const PieceMatrix& matrix);
    Node* TraySlotGroup() const;
    bool pressed_ = false;  // a press on this piece has not been lifted yet
};

}  // namespace tess
