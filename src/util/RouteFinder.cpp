/*
 * Finds walks by breadth-first search over numbered cells. The constructor turns the terrain into
 * exits for each cell, one set for roads only and one for open ground. findRoute() first tries the
 * roads alone; if they do not reach the target, findMixedRoute() joins a road stretch, a free
 * stretch and another road stretch. Searches are run on demand and kept in their start's place,
 * which holds good only because the terrain never changes after construction.
 */
#include "util/RouteFinder.h"

#include "util/PanelConnector.h"

#include <algorithm>
#include <limits>

using namespace structures;

namespace util {

namespace {

/// It decides between ways of equal length.
constexpr Direction searchOrder[] = {UP_LEFT, UP_RIGHT, DOWN_LEFT, DOWN_RIGHT};
/// How many places are tried for leaving the start's roads, and how many for joining the target's.
constexpr std::size_t crossingsTried = 5;

} // namespace

// The column count is computed from rows, so rows must stay declared before it. An empty terrain
// gives no columns, and then no cell counts as inside.
RouteFinder::RouteFinder(const Terrain& terrain)
    : rows(static_cast<int>(terrain.size())), columns(rows > 0 ? static_cast<int>(terrain.front().size()) : 0) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Ground& ground = terrain[row][column];
            // Places are added row by row, which has to match the numbering in numberOf().
            Place& place = places.emplace_back();
            place.blocked = ground.blocked;
            for (const Direction direction : searchOrder) {
                const GridIndex beside = PanelConnector::abutterIndex({row, column}, direction);
                const int neighbour = numberOf({beside.getA(), beside.getB()});
                place.exits[FREE][direction] = neighbour;
                // A free step ignores links, and whether the neighbour is blocked is left to the
                // search. At the edge, both modes get none.
                place.exits[ROADS_ONLY][direction] = ground.roadLinks[direction] ? neighbour : none;
            }
        }
}

// With 10 columns, row 2, column 3 is number 23. The column needs its own check: column 10 of row
// 2 would otherwise pass for row 3, column 0.
int RouteFinder::numberOf(Cell cell) const {
    const bool inside = cell.row >= 0 && cell.row < rows && cell.column >= 0 && cell.column < columns;
    return inside ? cell.row * columns + cell.column : none;
}

std::vector<RouteFinder::Cell> RouteFinder::findRoute(Cell from, Cell to) {
    const int start = numberOf(from);
    const int target = numberOf(to);
    if (start == none || target == none)
        return {};
    const Search& alongRoads = searchFrom(start, ROADS_ONLY);
    // If start and target are the same cell, its steps are 0 and the path is that one cell.
    return alongRoads.steps[target] != none ? buildPath(alongRoads, target) : findMixedRoute(start, target);
}

std::vector<RouteFinder::Cell> RouteFinder::findMixedRoute(int start, int target) {
    const Search& fromStart = searchFrom(start, ROADS_ONLY);
    const Search& fromTarget = searchFrom(target, ROADS_ONLY);
    // Searched from the target outwards. This works for a walk in the other direction because
    // links go both ways.
    const std::vector<int> entries = nearestReached(target, start);

    int fewestSteps = std::numeric_limits<int>::max();
    int bestExit = none;
    int bestEntry = none;
    // At most five exits meet five entries, so no more than 25 pairs are compared, and the
    // shortest of these wins. On a tie the pair tried first stays.
    for (const int exit : nearestReached(start, target)) {
        const Search& across = searchFrom(exit, FREE);
        for (const int entry : entries) {
            const int steps = fromStart.steps[exit] + across.steps[entry] + fromTarget.steps[entry];
            // The sum means nothing when the entry was not reached, as none counts as -1, so that
            // is checked before the sum is used.
            if (across.steps[entry] != none && steps < fewestSteps) {
                fewestSteps = steps;
                bestExit = exit;
                bestEntry = entry;
            }
        }
    }
    if (bestExit == none)
        return {};

    // Each stretch begins on the cell where the one before it ended.
    std::vector<Cell> route = buildPath(fromStart, bestExit);
    const std::vector<Cell> across = buildPath(searchFrom(bestExit, FREE), bestEntry);
    const std::vector<Cell> lastBackwards = buildPath(fromTarget, bestEntry);
    // The first cell of each later stretch is skipped, because the route already ends on it.
    // Stretches of 3, 4 and 2 cells give 3 + 3 + 1 = 7.
    route.insert(route.end(), across.begin() + 1, across.end());
    // This stretch was searched from the target, so it is read from its end to bring the target
    // last.
    route.insert(route.end(), lastBackwards.rbegin() + 1, lastBackwards.rend());
    return route;
}

/// The cells of the start's roads that lie nearest to the goal; the start itself when it has no roads.
std::vector<int> RouteFinder::nearestReached(int start, int goal) {
    const Cell aim = cellOf(goal);
    // Squared distances in rows and columns, each with its cell; the earlier cell wins a tie.
    std::vector<std::pair<int, int>> byDistance;
    for (const int number : searchFrom(start, ROADS_ONLY).passable) {
        const int down = cellOf(number).row - aim.row;
        const int across = cellOf(number).column - aim.column;
        // Two rows and three columns apart give 4 + 9 = 13. This is only a cheap ranking, not a
        // number of steps.
        byDistance.emplace_back(down * down + across * across, number);
    }
    if (byDistance.empty())
        return {start};

    std::vector<int> nearest(std::min(crossingsTried, byDistance.size()));
    const auto kept = byDistance.begin() + std::ssize(nearest);
    // Only the kept cells are put in order; the rest of the list stays unsorted.
    std::partial_sort(byDistance.begin(), kept, byDistance.end());
    std::transform(byDistance.begin(), kept, nearest.begin(), [](const auto& entry) { return entry.second; });
    return nearest;
}

// The reference stays valid while further searches run, because places does not grow after
// construction.
const RouteFinder::Search& RouteFinder::searchFrom(int start, Mode mode) {
    Search& search = places[start].searches[mode];
    // Empty steps mean that this search has not run yet; a finished one has an entry for each
    // place.
    if (search.steps.empty())
        search = runSearch(start, mode);
    return search;
}

/// Goes layer by layer and expands each cell once. The last cell that offers a neighbour becomes its predecessor,
/// and the next layer is kept in the order of those last offers.
RouteFinder::Search RouteFinder::runSearch(int start, Mode mode) const {
    Search search{
        .predecessors = std::vector(places.size(), none), .steps = std::vector(places.size(), none), .passable = {}};
    search.steps[start] = 0;

    // The start is expanded even if it is blocked, so a walk can leave a building.
    std::vector<int> layer{start};
    std::vector<std::pair<int, int>> offers;
    for (int steps = 1; !layer.empty(); ++steps) {
        offers.clear();
        for (const int cell : layer)
            for (const Direction direction : searchOrder) {
                const int neighbour = places[cell].exits[mode][direction];
                // Cells from earlier layers are final, which also keeps the start at 0 steps. A
                // cell first reached in this layer may be offered again, and then the later offer
                // replaces the predecessor.
                if (neighbour == none || (search.steps[neighbour] != none && search.steps[neighbour] < steps))
                    continue;
                search.steps[neighbour] = steps;
                search.predecessors[neighbour] = cell;
                offers.emplace_back(cell, neighbour);
            }

        layer.clear();
        // If cells 7 and 9 both offer 12, its predecessor is 9, so the offer from 7 is dropped and
        // 12 enters the layer once. A blocked cell keeps its steps and predecessor, so it can be a
        // target, but it is not expanded.
        for (const auto& [cell, neighbour] : offers)
            if (search.predecessors[neighbour] == cell && !places[neighbour].blocked)
                layer.push_back(neighbour);
        search.passable.insert(search.passable.end(), layer.begin(), layer.end());
    }
    return search;
}

std::vector<RouteFinder::Cell> RouteFinder::buildPath(const Search& search, int end) const {
    // The end must have been reached, or there would be no room for it. Each cell is stored at its
    // step number, so walking backwards fills the path in forward order; the start has no
    // predecessor and ends the loop.
    std::vector<Cell> path(search.steps[end] + 1);
    for (int cell = end; cell != none; cell = search.predecessors[cell])
        path[search.steps[cell]] = cellOf(cell);
    return path;
}

} // namespace util
