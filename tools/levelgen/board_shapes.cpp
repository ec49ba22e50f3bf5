/*
 * Holds the drawn boards a level can be drafted on and finds them by name. The drawings are
 * constant arrays of text rows, and a single table wraps each of them with a name, a phrase and a
 * plain flag. Table entries only view the drawings, so both live for the whole program and callers
 * may keep the spans and pointers they get. A new board needs a drawing first and then a table
 * entry; without the entry neither function can reach it.
 */
#include "levelgen/board_shapes.h"

#include <array>

namespace tess::levelgen {
namespace {

using Rows = std::string_view;

// Marks sit at even positions with a space between them, so cell x is character 2 * x and a row of
// 19 characters is (19 + 1) / 2 = 10 cells wide. Width looks at the first row only and At checks
// no bounds, so every row of a drawing must have the same length.
constexpr std::array<Rows, 10> kSquare10 = {
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .",
};
constexpr std::array<Rows, 9> kSquare9 = {
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};
constexpr std::array<Rows, 8> kSquare8 = {
    ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
    ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
};
// The length of a row gives the columns and the number of rows gives the height: 10 across, 8
// down.
constexpr std::array<Rows, 8> kWide = {
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
};
constexpr std::array<Rows, 10> kTall = {
    ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
    ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
};
// Each corner loses three cells, two in the outer row and one in the next, which leaves 100 - 12 =
// 88.
constexpr std::array<Rows, 10> kCorners = {
    "_ _ . . . . . . _ _", "_ . . . . . . . . _", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    "_ . . . . . . . . _", "_ _ . . . . . . _ _",
};
// The rows hold 3, 5, 7, 9, 9, 9, 7, 5 and 3 cells, 57 of the 81.
constexpr std::array<Rows, 9> kDiamond = {
    "_ _ _ . . . _ _ _", "_ _ . . . . . _ _", "_ . . . . . . . _", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", "_ . . . . . . . _", "_ _ . . . . . _ _", "_ _ _ . . . _ _ _",
};
// Rows 3 to 6, counted from 0 at the top, narrow to 8, 6, 6 and 8 cells.
constexpr std::array<Rows, 10> kNotches = {
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", "_ . . . . . . . . _",
    "_ _ . . . . . . _ _", "_ _ . . . . . . _ _", "_ . . . . . . . . _", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .",
};
// The 2 x 2 hole covers columns 4 and 5 of rows 4 and 5, so those lines need only 8 cells filled.
constexpr std::array<Rows, 10> kCentre = {
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . _ _ . . . .", ". . . . _ _ . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .",
};
constexpr std::array<Rows, 9> kCutTop = {
    "_ _ . . . . . . _ _", "_ . . . . . . . . _", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
};
// Stones at [2, 0] and [7, 0] block the top row and two columns, leaving 9 rows and 8 columns that
// can clear.
constexpr std::array<Rows, 10> kStones = {
    ". . X . . . . X . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .",
};
// Both stones share the top row, so 8 rows and 7 columns can still clear.
constexpr std::array<Rows, 9> kStoneCorners = {
    "X . . . . . . . X", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};
// The stone at [4, 0] blocks the top row and column 4, while the corner holes shorten the lines
// along the edges.
constexpr std::array<Rows, 10> kStoneHoles = {
    "_ . . . X . . . . _", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    ". . . . . . . . . .", "_ . . . . . . . . _",
};
constexpr std::array<Rows, 9> kWaist = {
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
    "_ . . . . . . . . _", "_ . . . . . . . . _", "_ . . . . . . . . _",
    ". . . . . . . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
};

// The array takes its size from the entries. Plain defaults to false, so only drawings made
// entirely of '.' set it. Names are lookup keys and must stay unique, because a later duplicate
// could never be found.
const std::array kShapes = {
    BoardShape{"square10", "a 10 x 10 board", kSquare10, true},
    BoardShape{"square9", "a 9 x 9 board", kSquare9, true},
    BoardShape{"square8", "an 8 x 8 board", kSquare8, true},
    BoardShape{"wide", "a wide board of 10 x 8", kWide, true},
    BoardShape{"tall", "a narrow board of 8 x 10", kTall, true},
    BoardShape{"corners", "a board with its corners cut", kCorners},
    BoardShape{"diamond", "a diamond of a board", kDiamond},
    BoardShape{"notches", "a board notched at both sides", kNotches},
    BoardShape{"centre", "a board with a hole in the middle", kCentre},
    BoardShape{"cuttop", "a 10 x 9 board with its top corners cut", kCutTop},
    BoardShape{"stones", "a board with two stones along the top", kStones},
    BoardShape{"stonecorners", "a 9 x 9 board with stones in its top corners", kStoneCorners},
    BoardShape{"stoneholes", "a board with a stone on top and holes in its corners", kStoneHoles},
    BoardShape{"waist", "a 10 x 9 board with a narrow waist", kWaist},
};

}  // namespace

// The span follows the order of the table, so moving an entry changes its index for callers.
std::span<const BoardShape> BoardShapes() {
    return kShapes;
}

// Names must match exactly, including case. The pointer leads into the shared table, so the caller
// does not own it.
const BoardShape* BoardShapeNamed(std::string_view name) {
    // Iterating by reference matters: the address of a copy would dangle after the return.
    for (const BoardShape& shape : kShapes)
        if (shape.name == name) return &shape;
    // An unknown name is an ordinary result, which callers must test for before using the pointer.
    return nullptr;
}

}  // namespace tess::levelgen
