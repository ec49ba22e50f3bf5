/*
 * Turns the shape text into a catalogue and answers lookups by shape id. Loading fetches the text,
 * splits it into lines and then walks them with one shared index, reading a header and five rows
 * for each shape. The first fault ends the parse with an error, so a partly filled catalogue is
 * not returned. Lookups with an unknown id fall back to a substitute instead of failing.
 */
#include "pieces/shape_catalogue.h"

#include <charconv>

namespace tess {

namespace {

// Name returns a reference, so its fallback must outlive the call.
const std::string kNoName;

// Splits the text into lines at line feeds; a carriage return before the feed and trailing blanks
// are dropped so files saved on any system read alike.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // The comparison includes the size so that text after the last feed, even if empty, still
    // becomes a line; "a\n" gives "a" and "". The next start is then past the size and ends the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsIgnorable(std::string_view line) {
    // Blank-only lines are already empty here, but a comment marker counts only at the very start
    // of the line.
    return line.empty() || line.starts_with("//");
}

bool IsShapeRow(std::string_view line) {
    if (line.size() != static_cast<size_t>(kPieceSize)) return false;
    for (char cell : line) {
        if (cell != '#' && cell != '.') return false;
    }
    return true;
}

// Reads "shape <id> <name>"; false when the line is not a header.
bool ReadHeader(std::string_view line, int& id, std::string& name) {
    constexpr std::string_view keyword = "shape ";
    if (!line.starts_with(keyword)) return false;
    line.remove_prefix(keyword.size());
    const size_t idEnd = line.find(' ');
    const std::string_view idText = line.substr(0, idEnd);
    const auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // The whole id field must be consumed, so "3x" is refused rather than read as 3.
    if (error != std::errc() || end != idText.data() + idText.size() || idText.empty()) return false;
    name = idEnd == std::string_view::npos ? std::string() : std::string(line.substr(idEnd + 1));
    return true;
}

}  // namespace

// The reference may point into the shape vector, so copy the matrix before a later Add can move
// the storage.
const PieceMatrix& ShapeCatalogue::Shape(int id) const {
    static const PieceMatrix empty;
    if (Contains(id)) return shapes_[static_cast<size_t>(id)];
    return shapes_.empty() ? empty : shapes_.front();
}

const std::string& ShapeCatalogue::Name(int id) const {
    return Contains(id) ? names_[static_cast<size_t>(id)] : kNoName;
}

// Both vectors grow together, which lets one id index a shape and its name.
bool ShapeCatalogue::Add(const PieceMatrix& shape, std::string name) {
    if (Size() >= kMaxShapeCount) return false;
    shapes_.push_back(shape);
    names_.push_back(std::move(name));
    return true;
}

LoadResult<ShapeCatalogue> ParseShapeCatalogue(std::string_view text, std::string_view resourceName) {
    const auto fail = [&](int line, std::string reason) {
        return LogContentError({std::string(resourceName), line, std::move(reason)});
    };
    const std::vector<std::string_view> lines = SplitLines(text);
    ShapeCatalogue catalogue;
    size_t index = 0;
    // Moves the shared index to the next line with content and leaves it there; the caller steps
    // past that line after using it.
    const auto nextContentLine = [&]() {
        while (index < lines.size() && IsIgnorable(lines[index])) ++index;
        return index < lines.size();
    };
    while (nextContentLine()) {
        // Kept because the index moves on while rows are read, yet later errors still name the
        // header; the added 1 makes line numbers start at 1.
        const int headerLine = static_cast<int>(index) + 1;
        int id = -1;
        std::string name;
        if (!ReadHeader(lines[index], id, name)) {
            return fail(headerLine, "expected a header \"shape <id> <name>\"");
        }
        // After two shapes only id 2 is accepted, so a repeated id and a gap both fail here, and
        // the id always equals the vector position.
        if (id != catalogue.Size()) {
            return fail(headerLine, "shape id " + std::to_string(id) + " out of order, expected " +
                                        std::to_string(catalogue.Size()));
        }
        // Checking the limit first means the Add below cannot refuse the shape, so its result
        // needs no test.
        if (catalogue.Size() >= kMaxShapeCount) {
            return fail(headerLine, "more than " + std::to_string(kMaxShapeCount) + " shapes");
        }
        ++index;
        std::array<std::string_view, kPieceSize> rows;
        for (int row = 0; row < kPieceSize; ++row) {
            // Blank and comment lines may also stand between the rows of a shape.
            if (!nextContentLine()) {
                return fail(headerLine, "shape " + std::to_string(id) + " ends after " + std::to_string(row) +
                                            " of 5 rows");
            }
            if (!IsShapeRow(lines[index])) {
                return fail(static_cast<int>(index) + 1, "a shape row must be five characters of '#' or '.'");
            }
            rows[static_cast<size_t>(row)] = lines[index];
            ++index;
        }
        const PieceMatrix shape = PieceMatrixFromRows(rows);
        if (CountFilledCells(shape) == 0)
            return fail(headerLine, "shape " + std::to_string(id) + " has no cell");
        catalogue.Add(shape, std::move(name));
    }
    if (catalogue.Size() == 0) return fail(0, "holds no shape");
    return catalogue;
}

LoadResult<ShapeCatalogue> LoadShapeCatalogue(const Resources& resources) {
    const auto text = resources.ReadText(kShapeCatalogueResource);
    if (!text) return LogContentError({std::string(kShapeCatalogueResource), 0, "missing or unreadable"});
    // The line views point into this text, which stays alive through the parse; the catalogue
    // keeps its own matrices and name strings.
    return ParseShapeCatalogue(*text, kShapeCatalogueResource);
}

}  // namespace tess
