#pragma once

#include "util/GridIndex.h"

#include <vector>

namespace structures {

class Panel;

/// The island's cells, row by row; each holds exactly one panel. Odd rows lie half a cell to the right.
using Grid = std::vector<std::vector<Shared<Panel>>>;

/// The four neighbours of a cell, clockwise.
enum Direction { UP_LEFT, UP_RIGHT, DOWN_RIGHT, DOWN_LEFT };
constexpr int directionCount = 4;

constexpr int opposite(int direction) {
    return (direction + 2) % directionCount;
}

/// Empty for a cell outside the grid.
inline Shared<Panel> panelAt(const Grid& grid, const util::GridIndex& cell) {
    const int row = cell.getA();
    const int column = cell.getB();
    const bool inside = row >= 0 && row < std::ssize(grid) && column >= 0 && column < std::ssize(grid[row]);
    return inside ? grid[row][column] : nullptr;
}

} // namespace structures
