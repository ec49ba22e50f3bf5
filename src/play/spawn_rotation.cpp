// The spawn rotation that follows every placement of a Challenge game (SpawnItem): the refills of
// kinds that have run out, then one kind per placement in the order of the rotation table, and a
// new cycle once every kind the level switches on has had its turn.
#include "play/spawn_rotation.h"

#include "cells/cell_countdowns.h"
#include "cells/item_kind.h"
#include "play/gameplay_control.h"

namespace tess {
namespace {

// A scheduled spawn comes this long after the placement, once the clears have begun.
constexpr float kSpawnDelaySeconds = 0.5f;
// The placements of a fresh cycle that spawn nothing before the rotation proper begins.
constexpr int kQuietPlacements = 2;

// The switches of what happens after a move without lines or after lines, beside the rotation's.
constexpr bool MapInfor::*kLivingSwitches[] = {
    &MapInfor::IsIceSpread,        &MapInfor::IsSpawnChocolate,  &MapInfor::IsHaveBlockTime,
    &MapInfor::IsHaveBlockTime15,  &MapInfor::IsHaveBlockTime20, &MapInfor::AutoSpawnPositionBubble,
    &MapInfor::AutoSpawnEmptyBall, &MapInfor::IsBlockDown,       &MapInfor::IsBlockUp,
};

// Items that change or move by themselves once a level lays them out.
bool ActsByItself(int TypeId) {
    switch (TypeId) {
        case ItemKind::Ghost:
        case ItemKind::BrickSpawner:
        case ItemKind::WaterMelon:
        case ItemKind::Balloon:
        case ItemKind::BoxRed:
        case ItemKind::BoxYellow:
        case ItemKind::BoxBlue:
            return true;
        default:
            return FindCountdown(TypeId) != nullptr;
    }
}

}  // namespace

bool LevelBoardLives(const MapInfor& map) {
    for (const RotationRow& row : kSpawnRotation) {
        if (map.*row.level) return true;
    }
    for (bool MapInfor::*on : kLivingSwitches) {
        if (map.*on) return true;
    }
    for (const Tile& tile : map.ListTile) {
        if (ActsByItself(tile.TypeId) || tile.LevelIceSpread > 0 || tile.LevelChocolate > 0) return true;
    }
    return false;
}

void GameplayControl::ResetBoolSpawnItem() {
    for (const RotationRow& row : kSpawnRotation) this->*row.mark = false;
}

void GameplayControl::SpawnItem() {
    const MapInfor& map = CurrentMap();
    // A row takes its turn: its mark is set whether or not the spawn finds a cell, so a kind with
    // no room waits for the next cycle.
    auto act = [this](const RotationRow& row) {
        this->*row.mark = true;
        if (row.call == RotationCall::AtOnce) {
            SpawnRandom(row.operation);
        } else {
            Invoke(row.operation, kSpawnDelaySeconds);
        }
    };
    auto open = [&](const RotationRow& row) { return map.*row.level && !(this->*row.mark); };
    auto runOut = [this](const RotationRow& row) { return this->*row.counter <= 0; };

    for (const RotationRow& row : kSpawnRotation) {
        if (row.refill == RotationRefill::Immediate && open(row) && runOut(row)) act(row);
    }
    for (const RotationRow& row : kSpawnRotation) {
        if (row.refill == RotationRefill::First && open(row) && runOut(row)) {
            act(row);
            return;
        }
    }
    if (_countSpawnItem < kQuietPlacements) {
        _countSpawnItem += 1;
        return;
    }
    for (const RotationRow& row : kSpawnRotation) {
        if (open(row)) {
            act(row);
            return;
        }
    }
    // Every kind had its turn: a new cycle, which begins with one quiet placement.
    _countSpawnItem = 1;
    ResetBoolSpawnItem();
}

}  // namespace tess
