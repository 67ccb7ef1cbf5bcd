/*
 * Translates between panels and the plain cells that the route finder works on. survey() reduces
 * the grid to blocked flags and road links, from which a finder can be built. backTrack() then
 * asks the scene's finder for a route and looks up the panel on each of its cells.
 */
#include "util/Backtracker.h"

#include "app/Shortcuts.h"
#include "island/GameScene.h"
#include "structures/Building.h"

#include <algorithm>

using structures::Panel;

namespace util {

namespace {

/// The shore, which nobody walks across.
constexpr RouteFinder::Cell OUTLINE_CELLS[] = {
    {6, 0},   {5, 0},  {4, 1},  {3, 1},  {2, 2},  {1, 2},  {0, 3},   {1, 3},  {2, 4},  {3, 4},  {4, 5},
    {3, 5},   {2, 6},  {1, 6},  {2, 7},  {3, 7},  {4, 8},  {5, 8},   {6, 9},  {7, 9},  {8, 10}, {9, 10},
    {10, 10}, {11, 9}, {12, 9}, {13, 8}, {14, 9}, {15, 9}, {16, 10}, {17, 9}, {18, 9}, {19, 9}, {20, 9},
    {21, 8},  {22, 8}, {23, 7}, {24, 7}, {25, 6}, {24, 6}, {23, 5},  {22, 5}, {21, 4}, {20, 4}, {21, 3},
    {22, 3},  {23, 2}, {22, 2}, {21, 1}, {20, 1}, {19, 0}, {18, 0},  {12, 0}, {11, 0}, {10, 0},
};

bool isOutlineCell(RouteFinder::Cell cell) {
    return std::ranges::count(OUTLINE_CELLS, cell) > 0;
}

RouteFinder::Cell cellOf(const Panel& panel) {
    return {panel.getIndex().getA(), panel.getIndex().getB()};
}

} // namespace

// The path runs from start to target. If the finder has no route, the loop adds nothing and the
// path is empty.
std::vector<Shared<Panel>> Backtracker::backTrack(const Shared<Panel>& from, const Shared<Panel>& to) {
    if (!from || !to)
        return {};
    GameScene& scene = island();
    const auto route = scene.getRouteFinder().findRoute(cellOf(*from), cellOf(*to));
    std::vector<Shared<Panel>> path;
    path.reserve(route.size());
    // The cells index the grid directly, so the finder must have been built for a grid of the same
    // size.
    for (const RouteFinder::Cell cell : route)
        path.push_back(scene.getGrid()[cell.row][cell.column]);
    return path;
}

RouteFinder::Terrain Backtracker::survey(const structures::Grid& grid) {
    RouteFinder::Terrain terrain;
    for (const auto& panels : grid) {
        auto& row = terrain.emplace_back();
        for (const auto& panel : panels) {
            // Blocked forbids only passing through, so a walk can still end at a building. The
            // shore test uses the panel's own index, which therefore has to match its place in the
            // grid.
            const bool blocked = isOutlineCell(cellOf(*panel)) || as<structures::Building>(panel);
            row.push_back({.blocked = blocked, .roadLinks = panel->getConnections()});
        }
    }
    return terrain;
}

} // namespace util
