#pragma once

#include "structures/Grid.h"

namespace util {

/// Which cells of the staggered grid are neighbours, and how a new piece is linked with its own.
class PanelConnector {
public:
    static constexpr int ringSize = 8;

    /// The neighbour in a structures::Direction; it may lie outside the grid. Any other number gives the cell itself.
    static GridIndex abutterIndex(const GridIndex& cell, int direction);
    /// The same for the ring of eight cells, clockwise from up-left.
    static GridIndex extendedAbutterIndex(const GridIndex& cell, int place);
    /// Puts the panel into a cell of the grid, joining roads to roads and a building to at most one road.
    static void addPanel(structures::Grid& grid, const Shared<structures::Panel>& panel, const GridIndex& cell);
};

} // namespace util
