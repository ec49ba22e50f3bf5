#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content_error.h"
#include "engine/resources.h"
#include "pieces/piece_matrix.h"

namespace tess {

// The most shapes the game supports: the weight tables hold one weight per shape id 0 to 95.
inline constexpr int kMaxShapeCount = 96;

// Resource name of the shape catalogue.
inline constexpr std::string_view kShapeCatalogueResource = "pieces/shapes.txt";

// Every shape the game can deal, addressed by its shape id (its position in the catalogue, 0 first).
// Built once at app start and never changed afterwards; pieces copy a shape, they never edit it.
// A catalogue that came out of the loader holds 1 to 96 shapes, each with at least one filled cell.
class ShapeCatalogue {
public:
    int Size() const { return static_cast<int>(shapes_.size()); }
    bool Contains(int id) const { return id >= 0 && id < Size(); }

    // The shape with this id, or nullptr when there is none.
    const PieceMatrix* Find(int id) const {
        return Contains(id) ? &shapes_[static_cast<size_t>(id)] : nullptr;
    }
    // The shape with this id. An id outside the catalogue gives shape 0 (the draw's own fallback),
    // or an empty matrix for an empty catalogue, so a stale id never reads past the end.
    const PieceMatrix& Shape(int id) const;
    // The name the content gives the shape (for logs and tools); empty for an unknown id.
    const std::string& Name(int id) const;

    // The matrices in shape-id order (the game's `listBlockData`).
    const std::vector<PieceMatrix>& Matrices() const { return shapes_; }

    // Appends a shape; it gets the next id. Used by the parser and by tests that build small
    // catalogues. False (and nothing added) once the catalogue holds kMaxShapeCount shapes.
    bool Add(const PieceMatrix& shape, std::string name = {});

private:
    std::vector<PieceMatrix> shapes_;
    std::vector<std::string> names_;
};

// Reads the catalogue's text format (see content/pieces/shapes.txt): blocks of a header line
// "shape <id> <name>" and five rows of five characters, '#' filled and '.' empty; ids count up from
// 0 without gaps; blank lines and lines starting with "//" are ignored; a carriage return before
// the line feed is tolerated. Any other text, an empty shape, more than 96 shapes or no shape at all
// gives an error naming `resourceName` and the line, and logs it.
LoadResult<ShapeCatalogue> ParseShapeCatalogue(std::string_view text, std::string_view resourceName);

// Reads and parses "pieces/shapes.txt". A missing file is an error like a malformed one.
LoadResult<ShapeCatalogue> LoadShapeCatalogue(const Resources& resources);

}  // namespace tess
