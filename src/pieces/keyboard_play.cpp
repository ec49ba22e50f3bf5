#include "pieces/keyboard_play.h"

#include <algorithm>

#include "engine/display_object.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "pieces/block.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

constexpr int kSlots = 3;
// Frames a booster tap holds the press: well under the booster's hold limit.
constexpr int kTapFrames = 2;
// How much longer than the booster's hold a placement waits for the piece to lift.
constexpr float kLiftMarginSeconds = 0.1f;

Vec2 ScreenOf(const Engine& engine, Vec3 world) {
    return engine.camera.WorldToScreen(world, engine.screen);
}

}  // namespace

void KeyboardPlay::Awake() {
    instance = this;
}

void KeyboardPlay::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool KeyboardPlay::SlotShown(int slot) const {
    const GameplayControl* controller = GameplayControl::instance;
    if (controller == nullptr || slot < 0 || static_cast<size_t>(slot) >= controller->listStartBlock.size())
        return false;
    const Block* piece = controller->listStartBlock[static_cast<size_t>(slot)];
    return piece != nullptr && piece->node().ActiveSelf() && HasFilledCell(piece->MatrixMoveBlock);
}

void KeyboardPlay::ChooseNextShown(int from) {
    for (int step = 1; step <= kSlots; ++step) {
        const int slot = (from + step) % kSlots;
        if (SlotShown(slot)) {
            chosenSlot_ = slot;
            return;
        }
    }
}

void KeyboardPlay::Update() {
    const GameplayControl* controller = GameplayControl::instance;
    Engine& engine = Engine::Get();
    if (controller == nullptr || controller->grids.Width() <= 0) {
        ShowMarkers();
        return;
    }
    if (cursorX_ < 0 || cursorX_ >= controller->grids.Width() || cursorY_ >= controller->grids.Height()) {
        cursorX_ = controller->grids.Width() / 2;
        cursorY_ = controller->grids.Height() / 2;
    }
    // A press of the player's own (not one of our drags) puts the keyboard aside.
    if (engine.pointer.pressedThisFrame && !Busy()) shown_ = false;
    for (const GameKey key : engine.KeysThisFrame()) Handle(key);
    // The chosen piece was placed: the next one still in the tray is chosen.
    if (!Busy() && !SlotShown(chosenSlot_)) ChooseNextShown(chosenSlot_);
    ShowMarkers();
}

void KeyboardPlay::Handle(GameKey key) {
    const GameplayControl* controller = GameplayControl::instance;
    if (key == GameKey::Back) return;  // the front end's back action
    shown_ = true;
    const int width = controller->grids.Width();
    const int height = controller->grids.Height();
    switch (key) {
        case GameKey::Left:
            cursorX_ = std::max(cursorX_ - 1, 0);
            break;
        case GameKey::Right:
            cursorX_ = std::min(cursorX_ + 1, width - 1);
            break;
        case GameKey::Up:
            cursorY_ = std::max(cursorY_ - 1, 0);
            break;
        case GameKey::Down:
            cursorY_ = std::min(cursorY_ + 1, height - 1);
            break;
        case GameKey::Piece1:
        case GameKey::Piece2:
        case GameKey::Piece3: {
            const int slot = static_cast<int>(key) - static_cast<int>(GameKey::Piece1);
            if (SlotShown(slot)) chosenSlot_ = slot;
            break;
        }
        case GameKey::NextPiece:
            ChooseNextShown(chosenSlot_);
            break;
        case GameKey::Rotate:
            Turn();
            break;
        case GameKey::Place:
            Place();
            break;
        case GameKey::Back:
            break;
    }
}

void KeyboardPlay::Place() {
    if (Busy() || !SlotShown(chosenSlot_)) return;
    drag_ = StartRoutine(DragRoutine(chosenSlot_, cursorX_, cursorY_));
}

void KeyboardPlay::Turn() {
    const GameplayControl* controller = GameplayControl::instance;
    // Only while the booster is armed, as a tap on the piece would.
    if (Busy() || !controller->IsBoosterRotation || !SlotShown(chosenSlot_)) return;
    drag_ = StartRoutine(TapRoutine(chosenSlot_));
}

Routine KeyboardPlay::DragRoutine(int slot, int x, int y) {
    Engine& engine = Engine::Get();
    const GameplayControl* controller = GameplayControl::instance;
    const Block& piece = *controller->listStartBlock[static_cast<size_t>(slot)];
    const Vec3 from = piece.node().Position();
    // The lifted piece floats above the finger, shifted by its own centre: the finger goes where
    // the piece's anchor then lies over the cell.
    const Vec3 cell = controller->CellPosition(x, y);
    const Vec3 to{cell.x + piece.PossCenter.x, cell.y - GameplayControl::kDragLift, from.z};
    engine.SetPointerFromGame(true, ScreenOf(engine, from));
    co_await NextFrame();
    // With the rotation booster armed a short press turns the piece: a finger that means to
    // drag holds it until the piece lifts, and so does the key.
    for (float held = 0; controller->IsBoosterRotation && piece.node().ActiveSelf() &&
                         held < Block::kBoosterHoldSeconds + kLiftMarginSeconds;
         held += engine.time.deltaTime) {
        co_await NextFrame();
    }
    for (int frame = 1; frame <= kGlideFrames; ++frame) {
        const float t = static_cast<float>(frame) / kGlideFrames;
        engine.SetPointerFromGame(true, ScreenOf(engine, from + (to - from) * t));
        co_await NextFrame();
    }
    engine.SetPointerFromGame(false, ScreenOf(engine, to));
    co_await NextFrame();
    drag_ = {};
}

Routine KeyboardPlay::TapRoutine(int slot) {
    Engine& engine = Engine::Get();
    const Block& piece = *GameplayControl::instance->listStartBlock[static_cast<size_t>(slot)];
    const Vec2 at = ScreenOf(engine, piece.node().Position());
    engine.SetPointerFromGame(true, at);
    for (int frame = 0; frame < kTapFrames; ++frame) co_await NextFrame();
    engine.SetPointerFromGame(false, at);
    co_await NextFrame();
    drag_ = {};
}

void KeyboardPlay::ShowMarkers() {
    const GameplayControl* controller = GameplayControl::instance;
    const bool playing = controller != nullptr && controller->grids.Width() > 0 && shown_;
    SetShown(cursor, playing && cursorX_ >= 0);
    SetShown(choice, playing && SlotShown(chosenSlot_));
    if (!playing) return;
    if (cursor != nullptr && cursorX_ >= 0) {
        const Vec3 cell = controller->CellPosition(cursorX_, cursorY_);
        cursor->SetPosition({cell.x, cell.y, cursor->Position().z});
    }
    if (choice != nullptr && SlotShown(chosenSlot_)) {
        const Node& piece = controller->listStartBlock[static_cast<size_t>(chosenSlot_)]->node();
        choice->SetPosition({piece.Position().x, piece.Position().y, choice->Position().z});
    }
}

}  // namespace tess
