#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cells/grid.h"
#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "platform/headless.h"
#include "play/gameplay_control.h"
#include "save/data_save_module.h"
#include "ui/play_scene.h"
#include "ui/ui_top_control.h"

namespace tess::testing {

// A play scene built by the real scene builder, driven headless. The save record is the
// fixture's own, so a test sets the stored game before the scene starts.
class PlayScene {
public:
    // The record is of a player who has had the first game's lesson; tests of the lesson clear
    // `record.IsShowTutorialClassic`.
    PlayScene() {
        CreatDataNewModeClassic(record);
        record.IsShowTutorialClassic = true;
    }

    // Builds and starts the scene: one frame runs the controller's start, `settleSeconds` more
    // let the board appear and the tray be dealt and grown.
    GameplayControl& Start(float settleSeconds = 0.6f) {
        Load(settleSeconds);
        return Controller();
    }
    // The same for a scene that may leave at once (a Challenge level that cannot be played).
    void Load(float settleSeconds = 0.6f) {
        options.services.dataSave = &record;
        options.services.SaveData = [this] { ++saves; };
        RegisterPlayScene(app.engine(), options);
        app.engine().LoadSceneNow(kPlaySceneName);
        app.Frames(1);
        if (settleSeconds > 0) app.Seconds(settleSeconds);
    }

    GameplayControl& Controller() { return *GameplayControl::instance; }
    Grid& Cell(int x, int y) { return *Controller().grids.At(x, y); }
    Block& Tray(int slot) { return *Controller().listStartBlock[static_cast<size_t>(slot)]; }
    Block& Proxy() { return *Controller().moveBlock; }

    // Gives tray slot `slot` a fixed shape and colour, shown and usable.
    Block& Deal(int slot, const PieceMatrix& shape, BlockColor color = BlockColor::BC_2) {
        Block& piece = Tray(slot);
        piece.node().SetActive(true);
        piece.InitBlock(shape);
        piece.SetBlockColor(color);
        piece.SetPossBlock();
        piece.SetHaveMatchPos(true);
        piece.node().localScale = Controller().ScaleStarBlock;
        return piece;
    }
    void HideTray() {
        for (int slot = 0; slot < 3; ++slot) Tray(slot).node().SetActive(false);
    }

    // A placed block of `color` on cell [x, y].
    void PlaceBlock(int x, int y, BlockColor color = BlockColor::BC_0) { Cell(x, y).ShowPlacedBlock(color); }

    // Where the finger must be released so that the proxy's anchor lies on cell [x, y].
    Vec3 FingerFor(const Block& piece, int x, int y) {
        const Vec3 cell = Cell(x, y).node().Position();
        return {cell.x + piece.PossCenter.x, cell.y - GameplayControl::kDragLift, 0};
    }
    // Presses the tray piece, drags the finger to place its anchor on [x, y] and releases.
    void DragTo(int slot, int x, int y, int frames = 10) {
        Block& piece = Tray(slot);
        app.Drag(piece.node().Position(), FingerFor(piece, x, y), frames);
    }

    // With the rotation booster armed a short press turns a piece: hold it 0.3 s to drag it.
    void HoldThenDragTo(int slot, int x, int y) {
        Block& piece = Tray(slot);
        const Vec3 finger = FingerFor(piece, x, y);
        app.PressAt(piece.node().Position());
        app.Seconds(0.35f);
        app.MoveTo(finger);
        app.Frames(1);
        app.Release();
        app.Frames(1);
    }

    // Shows or hides a quest's panel on the top bar, with the bar's Challenge half that holds the
    // panels: what a Challenge level does for each quest it asks for.
    void OpenQuestPanel(Node* icon, bool open = true) {
        if (UITopControl::instance != nullptr) SetShown(UITopControl::instance->ModeChallenger, true);
        if (icon != nullptr) SetShown(icon->Parent(), open);
    }

    // Kinds and fills of the whole board, to compare before and after.
    std::vector<int> Snapshot() {
        std::vector<int> state;
        for (Grid* grid : Controller().ListAllGrids) {
            state.push_back(grid->TypeId);
            state.push_back(grid->haveBlockCell ? 1 : 0);
            state.push_back(IsShown(grid->subRender) ? 1 : 0);
        }
        return state;
    }

    HeadlessApp app{7};
    DataSaveModule record;
    PlaySceneOptions options;
    int saves = 0;
};

inline PieceMatrix Shape(std::array<std::string_view, 5> rows) {
    return PieceMatrixFromRows(rows);
}
inline PieceMatrix SingleCell() {
    return Shape({".....", ".....", "..#..", ".....", "....."});
}

}  // namespace tess::testing
