#include "pieces/piece_supply.h"

#include <algorithm>

namespace tess {

namespace {
constexpr float kMaxWeightUnits = 1000000.0f;
}

int32_t WeightUnits(float percent) {
    const float units = percent * 100.0f;
    if (!(units > 0.0f)) return 0;  // also catches not-a-number
    return static_cast<int32_t>(std::min(units, kMaxWeightUnits));
}

PieceSupply::PieceSupply(const ShapeCatalogue& catalogue, const PieceWeightTables& tables) {
    InitBlockData(catalogue, tables);
}

void PieceSupply::InitBlockData(const ShapeCatalogue& catalogue, const PieceWeightTables& tables) {
    tables_ = tables;
    entries_.clear();
    entries_.reserve(static_cast<size_t>(catalogue.Size()));
    for (int id = 0; id < catalogue.Size(); ++id) {
        BlockDataStruct entry;
        entry.pos = id;
        entry.grid = catalogue.Shape(id);
        entries_.push_back(entry);
    }
    InitPercentBlockData(tables_.Percent0_15);
}

void PieceSupply::InitPercentBlockData(const WeightTable& table) {
    sumPercentBlock_ = 0.0f;
    int32_t end = 0;
    for (BlockDataStruct& entry : entries_) {
        entry.percent = table[static_cast<size_t>(entry.pos)];
        const int32_t units = WeightUnits(entry.percent);
        entry.percentNumMin = end + 1;
        end += units;
        entry.percentNumMax = end;
        // Summed from the unrounded products, as the draw range always has been: truncated single
        // weights can leave N a little above the last interval end, and those draws give shape 0.
        const float product = entry.percent * 100.0f;
        if (product > 0.0f) sumPercentBlock_ += std::min(product, kMaxWeightUnits);
    }
}

void PieceSupply::StartClassicGame() {
    InitPercentBlockData(tables_.Percent0);
}

void PieceSupply::StartChallengeLevel(int level) {
    InitPercentBlockData(tables_.ForChallengeLevel(level));
}

int PieceSupply::GetRandomBlockId(int modeGame, int classicScore, Random& random) {
    if (modeGame == kModeGameChallenge) return GetRandomBlockId_ModeChallenger(random);
    return GetRandomBlockId_ModeClassic(classicScore, random);
}

int PieceSupply::GetRandomBlockId_ModeClassic(int classicScore, Random& random) {
    const int band = ClassicScoreBand(classicScore);
    // Band 0 keeps the game's starting table; a band already in force is not rebuilt. The memo is
    // not cleared by a new game, so a new game entering the band the last one ended in keeps Percent0.
    if (band >= 1 && band != _levelPercent) {
        InitPercentBlockData(tables_.ForClassicBand(band));
        _levelPercent = band;
    }
    return Draw(random);
}

int PieceSupply::GetRandomBlockId_ModeChallenger(Random& random) {
    return Draw(random);
}

int PieceSupply::Draw(Random& random) const {
    return ShapeForRoll(random.Range(0, DrawRange()));
}

int PieceSupply::DrawRange() const {
    return static_cast<int>(sumPercentBlock_);
}

int PieceSupply::ShapeForRoll(int r) const {
    for (const BlockDataStruct& entry : entries_) {
        if (entry.percentNumMin <= r && r <= entry.percentNumMax) return entry.pos;
    }
    return 0;
}

int PieceSupply::DistinctDrawableShapes() const {
    const int range = DrawRange();
    int count = 1;  // shape 0
    for (const BlockDataStruct& entry : entries_) {
        if (entry.pos == 0) continue;
        if (entry.percentNumMin <= entry.percentNumMax && entry.percentNumMin <= range - 1) ++count;
    }
    return count;
}

}  // namespace tess
