#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "pieces/piece_matrix.h"

namespace tess {

// One row of a shape as the scene editor stores it: its values left to right.
struct RowInfor {
    std::vector<std::int32_t> Colls;
};

// A shape as the scene editor stores it: rows top first. Only the first five rows and the first
// five values of each are read. The shipped catalogue is a text file (pieces/shapes.txt); this
// form stays for shapes made in the editor.
class Cube : public Component {
public:
    std::vector<RowInfor> Rows;
};

// The matrix of a cube: element [i, j] is Rows[j].Colls[i]. A cube with fewer than five rows, or
// a row with fewer than five values, cannot be read: nothing is returned and a line is logged.
std::optional<PieceMatrix> CubeToMatrix(const Cube& cube);

}  // namespace tess
