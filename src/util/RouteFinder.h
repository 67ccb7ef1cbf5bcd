#pragma once

#include "structures/Grid.h"

#include <array>
#include <vector>

namespace util {

/// Finds walks over one unchanging state of the island: along the roads if they lead there, otherwise along the start's
/// roads, across open ground and along the target's roads.
///
/// One search from a cell answers for every target and is kept, because at the start of a week every pirate asks for
/// the way to every building within one frame.
class RouteFinder {
public:
    struct Ground {
        /// A walk may begin or end here, but not pass through.
        bool blocked = false;
        /// By structures::Direction. The neighbour has the link back.
        std::array<bool, structures::directionCount> roadLinks{};
    };
    /// Rows of equal length.
    using Terrain = std::vector<std::vector<Ground>>;

    struct Cell {
        int row = 0;
        int column = 0;

        friend bool operator==(Cell, Cell) = default;
    };

    explicit RouteFinder(const Terrain& terrain);

    /// Both ends included; empty when there is no way or an end lies outside the terrain.
    std::vector<Cell> findRoute(Cell from, Cell to);

private:
    /// Inside, cells are numbered row by row.
    static constexpr int none = -1;
    enum Mode { ROADS_ONLY, FREE, MODE_COUNT };

    /// The shortest ways from one start.
    struct Search {
        std::vector<int> predecessors;
        /// From the start; `none` for a cell that was not reached.
        std::vector<int> steps;
        /// The reached cells that a walk may pass through, without the start.
        std::vector<int> passable;
    };

    struct Place {
        bool blocked = false;
        /// Where a step in each mode can lead, or `none`.
        std::array<std::array<int, structures::directionCount>, MODE_COUNT> exits{};
        std::array<Search, MODE_COUNT> searches;
    };

    int numberOf(Cell cell) const;
    Cell cellOf(int number) const { return {number / columns, number % columns}; }

    const Search& searchFrom(int start, Mode mode);
    Search runSearch(int start, Mode mode) const;
    std::vector<Cell> buildPath(const Search& search, int end) const;
    std::vector<int> nearestReached(int start, int goal);
    std::vector<Cell> findMixedRoute(int start, int target);

    int rows = 0;
    int columns = 0;
    std::vector<Place> places;
};

} // namespace util
