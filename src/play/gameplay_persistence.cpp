// The Classic game in the save record: the write one frame after every move and for a new game,
// the wipe after a loss, and the restore of the board's blocks and of the tray at the next
// Classic start. The board is kept X-major (entry X * 10 + Y) and each tray shape as its 25
// matrix values (index i * 5 + j), so that leaving the scene and restarting the app both bring
// back the same pieces.
#include <optional>
#include <string>

#include "cells/grid.h"
#include "cells/item_kind.h"
#include "engine/log.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr int kBoardSide = GameplayControl::kClassicBoardSize;
constexpr size_t kBoardCells = DataSaveModule::BoardCells;
constexpr size_t kTraySlots = DataSaveModule::TraySlots;
constexpr std::int32_t kNoColour = -1;

// The loader creates every list at its full length; a record that never went through it (or a
// stored list that is too short) is lengthened first, so every write lands in place.
std::vector<std::int32_t>& ListOfLength(std::optional<std::vector<std::int32_t>>& list, size_t length,
                                        std::int32_t fill) {
    if (!list) list.emplace();
    if (list->size() < length) list->resize(length, fill);
    return *list;
}

std::vector<TrayShape>& ShapesOfLength(std::optional<std::vector<TrayShape>>& shapes) {
    if (!shapes) shapes.emplace();
    if (shapes->size() < kTraySlots) shapes->resize(kTraySlots);
    return *shapes;
}

int Entry(const std::optional<std::vector<std::int32_t>>& list, size_t index, int fallback) {
    if (!list || index >= list->size()) return fallback;
    return (*list)[index];
}

bool IsPieceColour(int value) {
    return value >= 0 && value < kBlockColorCount;
}

TrayShape ToTrayShape(const PieceMatrix& matrix) {
    TrayShape shape(DataSaveModule::TrayShapeCells);
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) shape[static_cast<size_t>(i * kPieceSize + j)] = matrix(i, j);
    }
    return shape;
}

// The shape recorded for `slot`, if it is one a player can use. A matrix without a single filled
// cell could never be placed, and while it is shown the tray is never refilled, so it counts as
// no shape at all.
std::optional<PieceMatrix> RecordedShape(const DataSaveModule& record, size_t slot) {
    if (!record.startIds || slot >= record.startIds->size()) return std::nullopt;
    const TrayShape& shape = (*record.startIds)[slot];
    if (shape.size() != static_cast<size_t>(DataSaveModule::TrayShapeCells)) return std::nullopt;
    PieceMatrix matrix;
    for (int i = 0; i < kPieceSize; ++i) {
        for (int j = 0; j < kPieceSize; ++j) matrix(i, j) = shape[static_cast<size_t>(i * kPieceSize + j)];
    }
    if (CountFilledCells(matrix) == 0) return std::nullopt;
    return matrix;
}

// Board and tray as they are now. A cell counts as a block only while it is both filled and
// occupied: a destroyed line frees its cells at once but lets each block break after a stagger
// that can outlast the 0.45 s before this write, and such a block must not come back. The write
// can also fall in a drag that began in the frame before it.
void WriteBoardAndTray(GameplayControl& control, DataSaveModule& record) {
    auto& board = ListOfLength(record.board, kBoardCells, 0);
    auto& colours = ListOfLength(record.boardColor, kBoardCells, 0);
    for (int x = 0; x < kBoardSide; ++x) {
        for (int y = 0; y < kBoardSide; ++y) {
            const Grid* grid = control.grids.At(x, y);
            const bool block = grid != nullptr && grid->haveBlockCell && grid->TypeId == ItemKind::Block;
            const auto index = static_cast<size_t>(x * kBoardSide + y);
            board[index] = block ? 1 : 0;
            colours[index] = block ? ToInt(grid->gridCol) : 0;
        }
    }
    auto& shapes = ShapesOfLength(record.startIds);
    auto& trayColours = ListOfLength(record.startBlockColor, kTraySlots, kNoColour);
    auto& visible = ListOfLength(record.startBlockVisible, kTraySlots, 1);
    for (size_t slot = 0; slot < kTraySlots; ++slot) {
        const Block* piece = slot < control.listStartBlock.size() ? control.listStartBlock[slot] : nullptr;
        if (piece == nullptr) continue;
        shapes[slot] = ToTrayShape(piece->MatrixMoveBlock);
        trayColours[slot] = ToInt(piece->blockColor());
        // A piece in the player's hand has left its slot only on screen: it is still theirs.
        const bool inHand = piece == control.startBlock() && control.moveBlock != nullptr &&
                            control.moveBlock->node().ActiveSelf();
        visible[slot] = piece->node().ActiveSelf() || inHand ? 1 : 0;
    }
}

// The game in progress, with the controller's score, written and stored.
void StoreClassicGame(GameplayControl& control) {
    DataSaveModule& record = control.dataSave();
    record.CurrentScore = control._score;
    WriteBoardAndTray(control, record);
    control.SaveData();
}

}  // namespace

void GameplayControl::InitDataAndSave() {
    // Only a Classic board belongs in these fields; a Challenge level must not overwrite or wipe
    // the Classic game waiting in the record.
    if (IsModeChallenge()) return;
    if (IsFailed) {
        ClearDataSave();
        return;
    }
    StoreClassicGame(*this);
}

void GameplayControl::InitDataAndSaveReset() {
    if (IsModeChallenge()) return;
    if (IsFailed) {
        ClearDataSave();
        return;
    }
    _score = 0;
    StoreClassicGame(*this);
}

void GameplayControl::ClearDataSave() {
    DataSaveModule& record = dataSave();
    record.CurrentScore = 0;
    auto& board = ListOfLength(record.board, kBoardCells, 0);
    auto& colours = ListOfLength(record.boardColor, kBoardCells, 0);
    for (size_t index = 0; index < kBoardCells; ++index) {
        board[index] = 0;
        colours[index] = 0;
    }
    auto& shapes = ShapesOfLength(record.startIds);
    auto& trayColours = ListOfLength(record.startBlockColor, kTraySlots, kNoColour);
    auto& visible = ListOfLength(record.startBlockVisible, kTraySlots, 1);
    for (size_t slot = 0; slot < kTraySlots; ++slot) {
        shapes[slot].clear();
        trayColours[slot] = kNoColour;
        visible[slot] = 1;
    }
    SaveData();
}

void GameplayControl::RestoreBlockClassic(Grid& grid, int index) {
    int colour = Entry(dataSave().boardColor, static_cast<size_t>(index), 0);
    if (!IsPieceColour(colour)) {
        // An unknown colour has no sprite: the block would be there but invisible.
        LogLine("GameplayControl: saved block at " + std::to_string(grid.X) + "," + std::to_string(grid.Y) +
                " has colour " + std::to_string(colour) + ", shown in colour 0");
        colour = 0;
    }
    grid.ShowPlacedBlock(ToBlockColor(colour));
}

Routine GameplayControl::LoadStartBlockClassic() {
    co_await WaitSeconds(kBoardSettleSeconds);
    const DataSaveModule& record = dataSave();
    bool dealtFresh = false;
    for (size_t slot = 0; slot < listStartBlock.size(); ++slot) {
        Block* piece = listStartBlock[slot];
        if (piece == nullptr) continue;
        // A slot the record does not mention still holds its piece, as in a new record.
        if (Entry(record.startBlockVisible, slot, 1) != 1) {
            piece->node().SetActive(false);
            continue;
        }
        piece->node().SetActive(true);
        const BlockColor slotColour = ListColorBlock[slot % ListColorBlock.size()];
        if (const auto shape = RecordedShape(record, slot)) {
            piece->InitBlock(*shape);
            const int colour = Entry(record.startBlockColor, slot, kNoColour);
            if (!IsPieceColour(colour)) {
                LogLine("GameplayControl: saved tray piece " + std::to_string(slot) + " has colour " +
                        std::to_string(colour) + ", given the colour of its slot");
            }
            piece->SetBlockColor(IsPieceColour(colour) ? ToBlockColor(colour) : slotColour);
        } else {
            piece->InitBlock(ShapeById(GetRandomBlockId()));
            piece->SetBlockColor(slotColour);
            dealtFresh = true;
        }
        piece->SetPossBlock();
        piece->NewBlockEffect();
    }
    if (!AnyTrayPieceShown()) {
        // No saved game ends with an empty tray (it is refilled before every write), and an empty
        // tray would never be refilled again: deal a new one instead.
        LogLine("GameplayControl: the saved tray holds no piece, dealing a new tray");
        SpawnBlockMoveModeClassic();
        dealtFresh = true;
    }
    // Keep what was just dealt, so that leaving again before a move brings back the same tray
    // instead of drawing anew. This is no move's write, so it stores directly.
    if (dealtFresh && !IsFailed) StoreClassicGame(*this);
    CheckHaveStartBlockMatch();
    CheckLose();
}

}  // namespace tess
