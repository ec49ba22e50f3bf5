/*
 * Loads the shape catalogue, then the challenger and classic weights, and gathers them into one
 * PieceContent. The first failure returns its error, and the files after it are not read.
 */
#include "pieces/piece_content.h"

#include <string>

#include "engine/log.h"

namespace tess {

namespace {

// Only logs, never fails the load: 40 shape lines for 42 shapes gives a warning, equal counts give
// nothing.
void WarnIfMismatched(std::string_view name, const WeightFile& file, int shapeCount) {
    if (file.shapeLineCount == shapeCount) return;
    LogLine("Weight file " + std::string(name) + " has " + std::to_string(file.shapeLineCount) +
            " shape lines for " + std::to_string(shapeCount) + " shapes");
}

}  // namespace

LoadResult<PieceContent> LoadPieceContent(const Resources& resources) {
    auto catalogue = LoadShapeCatalogue(resources);
    if (!catalogue.Ok()) return catalogue.Error();
    auto challenger = LoadWeightFile(resources, kChallengerWeightResource, kChallengerWeightColumns);
    if (!challenger.Ok()) return challenger.Error();
    auto classic = LoadWeightFile(resources, kClassicWeightResource, kClassicWeightColumns);
    if (!classic.Ok()) return classic.Error();

    PieceContent content;
    content.catalogue = std::move(catalogue).Take();
    // Sizes come from content.catalogue because the local catalogue was moved from just above.
    WarnIfMismatched(kChallengerWeightResource, challenger.Get(), content.catalogue.Size());
    WarnIfMismatched(kClassicWeightResource, classic.Get(), content.catalogue.Size());
    content.tables.SetChallengerColumns(challenger.Get());
    content.tables.SetClassicColumns(classic.Get());
    return content;
}

}  // namespace tess
