#pragma once

#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "pieces/piece_matrix.h"
#include "pieces/shape_catalogue.h"
#include "pieces/weight_tables.h"

namespace tess {

// One supply entry: a shape with its weight in the table in force and its draw interval.
struct BlockDataStruct {
    float percent = 0.0f;       // weight in percent
    int32_t pos = 0;            // shape id
    int32_t percentNumMax = 0;  // last draw number of the shape (inclusive)
    int32_t percentNumMin = 0;  // first draw number of the shape (inclusive); above max when never drawn
    PieceMatrix grid;           // the shape, as in the catalogue
};

// A weight in draw units: percent x 100 in single precision, truncated toward zero (0.999 % gives 99,
// 0.0099 % gives 0). Negative and not-a-number weights count as 0, and a weight is capped at
// 1,000,000 units, so a table built in code can never push the intervals out of order or overflow.
int32_t WeightUnits(float percent);

// The weighted choice of the next shape, and the state that decides which weight table is in force.
// It exists apart from the singleton that will own it so the rules can be tested on their own.
// Guarantees: the entries tile the draw numbers 1..a in shape-id order; a draw always returns a shape
// id of the catalogue it was built from (0 when it was built from none); the Classic band memo
// `_levelPercent` is only changed by the band rule, so it lives across games for the whole app run.
class PieceSupply {
public:
    // `ModeGame` of the save record that means Challenge mode; every other value plays Classic.
    static constexpr int kModeGameChallenge = 2;

    // A supply without shapes: every draw gives shape 0.
    PieceSupply() = default;
    // Builds the entries from the catalogue with the weights of Percent0_15 (`InitBlockData`).
    PieceSupply(const ShapeCatalogue& catalogue, const PieceWeightTables& tables);

    // Rebuilds the entries, one per catalogue shape, with the weights of Percent0_15.
    void InitBlockData(const ShapeCatalogue& catalogue, const PieceWeightTables& tables);
    // Puts a table in force: rewrites every entry's weight and interval and SumPercentBlock.
    void InitPercentBlockData(const WeightTable& table);

    // A Classic game starts (new or continued): Percent0 goes in force; the band memo is kept.
    void StartClassicGame();
    // A Challenge level starts: the level's table goes in force.
    void StartChallengeLevel(int level);

    // The next shape id for the mode of the save record; `classicScore` is the controller's score.
    int GetRandomBlockId(int modeGame, int classicScore, Random& random);
    // Applies the Classic score bands, then draws.
    int GetRandomBlockId_ModeClassic(int classicScore, Random& random);
    // Draws from the table in force.
    int GetRandomBlockId_ModeChallenger(Random& random);

    // One draw from the table in force: r uniform in [0, DrawRange()), then ShapeForRoll(r).
    int Draw(Random& random) const;
    // N: SumPercentBlock truncated; the draw picks r below it (r = 0 when N <= 0).
    int DrawRange() const;
    // The first entry whose interval holds r, or shape 0 when none does. r = 0 always gives shape 0,
    // since every interval starts at 1 or above; so does an r past the last interval.
    int ShapeForRoll(int r) const;
    // How many different shapes a draw from the table in force can give: shape 0 (r = 0 always
    // gives it) and every shape whose interval starts below the draw range. Dealers that insist
    // on different shapes ask this first, so that they never wait for a shape that cannot come.
    int DistinctDrawableShapes() const;

    const std::vector<BlockDataStruct>& listBlockDataStruct() const { return entries_; }
    float SumPercentBlock() const { return sumPercentBlock_; }
    // The Classic band (1 to 9) last put in force by the band rule; 0 before any.
    int levelPercent() const { return _levelPercent; }
    const PieceWeightTables& Tables() const { return tables_; }

private:
    PieceWeightTables tables_;
    std::vector<BlockDataStruct> entries_;
    float sumPercentBlock_ = 0.0f;
    int32_t _levelPercent = 0;
};

}  // namespace tess
