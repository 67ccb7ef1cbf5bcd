/*
 * Compares RouteFinder with PlainFinder, a slow but simple search, on small random islands.
 * makeRandomIsland() lays out roads and buildings, both finders get the same pairs of cells, and
 * their routes must match cell by cell, which includes the choice among equally short ones. Two
 * further tests cover a large empty plain, which the simple search could not manage, and cells
 * outside the grid.
 */
#include "util/RouteFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>

using namespace structures;
using util::RouteFinder;

namespace {

using Terrain = RouteFinder::Terrain;
/// Row and column.
using Cell = std::pair<int, int>;
using Route = std::vector<Cell>;

// Every other row is shifted by half a cell, so the column depends on whether the row is odd.
// Up-left of {9, 2} is {8, 2}, but up-left of {10, 3} is {9, 2}.
Cell beside(Cell cell, int direction) {
    const auto [row, column] = cell;
    const bool up = direction == UP_LEFT || direction == UP_RIGHT;
    const bool left = direction == UP_LEFT || direction == DOWN_LEFT;
    return {row + (up ? -1 : 1), column + row % 2 - (left ? 1 : 0)};
}

bool isInside(const Terrain& terrain, Cell cell) {
    // The row is checked first, because the column's limit is read from that row.
    const auto [row, column] = cell;
    return row >= 0 && row < std::ssize(terrain) && column >= 0 && column < std::ssize(terrain[row]);
}

Route findRoute(RouteFinder& finder, Cell from, Cell to) {
    Route route;
    for (const auto cell : finder.findRoute({from.first, from.second}, {to.first, to.second}))
        route.emplace_back(cell.row, cell.column);
    return route;
}

/// The plain way to find the same routes: one search for each pair of cells, which queues a cell again for every
/// shortest way to it. Its time grows exponentially with the distance.
class PlainFinder {
public:
    // Keeps a reference, so the terrain must outlive the finder.
    explicit PlainFinder(const Terrain& terrain) : terrain(terrain) {}

    // A route wholly along roads wins, even over a shorter one across the ground. Otherwise the
    // walk follows roads from the start to an exit, crosses open ground to an entry, and follows
    // roads to the target.
    Route findRoute(Cell from, Cell to) const {
        if (const Route alongRoads = findPath(from, to, true); !alongRoads.empty())
            return alongRoads;

        const Table fromStart = search(from, to, true);
        // Searched backwards from the target, so its part of the route has to be reversed later.
        const Table fromTarget = search(to, from, true);
        const Route exits = nearestReached(fromStart, to);
        const Route entries = nearestReached(fromTarget, from);
        Route best;
        // Where no road leads away from an end, that end itself serves as the exit or entry.
        for (const Cell& exit : exits.empty() ? Route{from} : exits)
            for (const Cell& entry : entries.empty() ? Route{to} : entries) {
                const Route across = findPath(exit, entry, false);
                if (across.empty())
                    continue;
                // The parts meet without repeats: the first stops before the exit, the crossing
                // holds both exit and entry, and the reversed tail begins after the entry.
                Route route = waysTo(fromStart, exit);
                const Route tail = waysTo(fromTarget, entry);
                route.insert(route.end(), across.begin(), across.end());
                route.insert(route.end(), tail.rbegin(), tail.rend());
                // Among equally long routes the first one found stays, so the order of exits and
                // entries matters.
                if (best.empty() || route.size() < best.size())
                    best = route;
            }
        return best;
    }

    Route findPath(Cell from, Cell to, bool roadsOnly) const {
        const Table table = search(from, to, roadsOnly);
        Route path = waysTo(table, to);
        // An unreached target gives an empty path. From a cell to itself the table is empty too,
        // but the path is that one cell.
        if (from == to || table.contains(to))
            path.push_back(to);
        return path;
    }

private:
    /// The predecessor of every reached cell.
    using Table = std::map<Cell, Cell>;

    // A breadth-first search that stops once the target is at the head of the queue, when all
    // nearer cells have been handled.
    Table search(Cell start, Cell target, bool roadsOnly) const {
        Table table;
        std::set<Cell> visited;
        for (std::deque<Cell> queue{start}; !queue.empty() && queue.front() != target; queue.pop_front()) {
            const Cell cell = queue.front();
            // Marked when taken from the queue, not when added, so a later predecessor at the same
            // distance may replace an earlier one in the table. That settles which of several
            // shortest paths is returned.
            visited.insert(cell);
            for (const int direction : {UP_LEFT, UP_RIGHT, DOWN_LEFT, DOWN_RIGHT}) {
                const Cell next = beside(cell, direction);
                if (!isInside(terrain, next) || visited.contains(next))
                    continue;
                // The target may be blocked, since walks end at buildings.
                if (next != target && terrain[next.first][next.second].blocked)
                    continue;
                if (roadsOnly && !terrain[cell.first][cell.second].roadLinks[direction])
                    continue;
                table[next] = cell;
                queue.push_back(next);
            }
        }
        return table;
    }

    /// From the search's start up to the cell before the given one.
    static Route waysTo(const Table& table, Cell cell) {
        Route path;
        // The start is visited first and never gets a predecessor, so the chain ends there.
        while (table.contains(cell)) {
            cell = table.at(cell);
            path.insert(path.begin(), cell);
        }
        return path;
    }

    static Route nearestReached(const Table& table, Cell goal) {
        Route cells;
        for (const auto& [cell, predecessor] : table)
            cells.push_back(cell);
        // The map yields cells by row and column, and the stable sort keeps that order for equal
        // distances. Only the five nearest are used.
        std::ranges::stable_sort(cells, {}, [goal](Cell cell) {
            const int down = cell.first - goal.first;
            const int across = cell.second - goal.second;
            return down * down + across * across;
        });
        cells.resize(std::min<std::size_t>(cells.size(), 5));
        return cells;
    }

    const Terrain& terrain;
};

/// Roads join every road beside them, and a building the first one.
Terrain makeRandomIsland(int rows, int columns, std::mt19937& random) {
    Terrain terrain(rows, std::vector<RouteFinder::Ground>(columns));
    // With 40 and 20 percent, draws 0 to 39 make a road, 40 to 59 a building, and the rest stay
    // empty. The highest sum is 59 + 34 = 93, so some ground can always stay free.
    const unsigned roadPercent = random() % 60;
    const unsigned buildingPercent = random() % 35;
    std::set<Cell> roads;
    std::set<Cell> pieces;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const unsigned draw = random() % 100;
            if (draw >= roadPercent + buildingPercent)
                continue;
            pieces.emplace(row, column);
            if (draw < roadPercent)
                roads.emplace(row, column);
            else
                terrain[row][column].blocked = true;
        }

    for (const Cell& piece : pieces)
        for (const int direction : {DOWN_LEFT, DOWN_RIGHT, UP_RIGHT, UP_LEFT})
            if (const Cell road = beside(piece, direction); roads.contains(road)) {
                // Links are set on both sides, because the search asks only the cell it leaves.
                terrain[piece.first][piece.second].roadLinks[direction] = true;
                terrain[road.first][road.second].roadLinks[opposite(direction)] = true;
                if (!roads.contains(piece))
                    break;
            }
    return terrain;
}

TEST(RouteFinder, FindsTheSameRoutesAsThePlainSearchOnRandomIslands) {
    constexpr int rows = 12;
    constexpr int columns = 6;
    std::mt19937 random(1);
    // Braces evaluate from left to right, so the row is always drawn before the column and the
    // seed gives the same walks everywhere.
    const auto anyCell = [&] { return Cell{random() % rows, random() % columns}; };
    int alongRoads = 0;
    int acrossGround = 0;
    int unreachable = 0;

    for (int island = 0; island < 200; ++island) {
        const Terrain terrain = makeRandomIsland(rows, columns, random);
        const PlainFinder plain(terrain);
        // One finder for many walks, so that the searches it keeps are put to use.
        RouteFinder finder(terrain);
        for (int walk = 0; walk < 20; ++walk) {
            const Cell from = anyCell();
            const Cell to = anyCell();
            const Route expected = plain.findRoute(from, to);
            ASSERT_EQ(findRoute(finder, from, to), expected) << "island " << island << ", walk " << walk;
            ++(expected.empty() ? unreachable : plain.findPath(from, to, true).empty() ? acrossGround : alongRoads);
        }
    }
    // Each kind of result must occur more than 100 times in the 4000 walks, or the comparison
    // would say little about it.
    EXPECT_GT(std::min({alongRoads, acrossGround, unreachable}), 100);
}

TEST(RouteFinder, CrossesAPlainThatThePlainSearchWouldNeverFinish) {
    RouteFinder finder(Terrain(200, std::vector<RouteFinder::Ground>(100)));
    // Each step changes the row by one, so 199 steps and 200 cells are the least possible.
    EXPECT_EQ(findRoute(finder, {0, 50}, {199, 50}).size(), 200u);
}

TEST(RouteFinder, NoRouteLeadsOffTheGrid) {
    RouteFinder finder(Terrain(4, std::vector<RouteFinder::Ground>(3)));
    // Each cell lies just beyond one edge of the four rows and three columns.
    for (const Cell& outside : Route{{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) {
        EXPECT_EQ(findRoute(finder, {1, 1}, outside), Route());
        // Inside the grid, a route from a cell to itself would hold that cell.
        EXPECT_EQ(findRoute(finder, outside, outside), Route());
    }
    // The braces matter: with parentheses the line would declare a function.
    RouteFinder withoutCells{Terrain()};
    EXPECT_EQ(findRoute(withoutCells, {0, 0}, {0, 0}), Route());
}

} // namespace
