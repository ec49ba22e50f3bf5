#pragma once

#include "engine/content_error.h"
#include "engine/resources.h"
#include "pieces/shape_catalogue.h"
#include "pieces/weight_tables.h"

namespace tess {

// Everything the piece supply is built from, read once at app start: the shape catalogue and the
// weight tables of both files. Loading it is all or nothing: a broken file is a broken
// installation and the game should refuse to start, not deal from a half-read table.
struct PieceContent {
    ShapeCatalogue catalogue;
    PieceWeightTables tables;
};

// Loads "pieces/shapes.txt", "pieces/DataPercentChallenger.txt" and "pieces/DataPercentClassic.txt".
// The first broken or missing file gives the error (already logged). A weight file that covers a
// different number of shapes than the catalogue still loads (missing shapes weigh 0, extra lines
// are never drawn), with a warning in the log, because it usually means one of the files was edited
// without the other.
LoadResult<PieceContent> LoadPieceContent(const Resources& resources);

}  // namespace tess
