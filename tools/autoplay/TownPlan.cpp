/*
 * Sorts the island's free cells into streets, building lots and gardens on a fixed diagonal
 * pattern. survey() first finds the lots by searching outwards from the existing roads, then takes
 * what is left over as gardens, counts the gardens beside each lot and sorts the lots. Nothing is
 * kept between calls, so each plan reflects the island at that moment.
 */
#include "autoplay/TownPlan.h"

#include "app/Shortcuts.h"
#include "island/GameScene.h"
#include "structures/Plant.h"
#include "structures/Road.h"
#include "util/PanelConnector.h"

#include <algorithm>

namespace autoplay {
namespace {

using util::GridIndex;
using util::PanelConnector;

/// A cell's place along the island's two diagonals.
struct Address {
    // From one row to the next within a column, just one of the two changes: (3, 1) is along 3,
    // across 0; (4, 1) is along 3, across 1; (5, 1) is along 4, across 1.
    explicit Address(const GridIndex& cell)
        : along((cell.getA() + 1) / 2 + cell.getB()), across(cell.getA() / 2 - cell.getB()) {}

    int along = 0;
    int across = 0;
};

constexpr int highStreet = 2;
constexpr int firstSideStreet = 2;
constexpr int sideStreetSpacing = 4;

bool isStreet(const GridIndex& cell) {
    const Address address(cell);
    return address.across == highStreet || address.along % sideStreetSpacing == firstSideStreet;
}

bool isFree(const GridIndex& cell) {
    const auto panel = island().findPanelAt(cell);
    return panel && panel->isDummy() && panel->hasConstructibleSurface();
}

/// Bought by the player, rather than part of the scenery.
bool isDecoration(const GridIndex& cell) {
    const auto plant = as<structures::Plant>(island().findPanelAt(cell));
    return plant && plant->getAdditionalAttraction() > 0;
}

/// Spreads out from the roads along the planned streets, so each lot is found by its shortest way.
std::vector<Lot> findLots() {
    std::vector<Lot> streets;
    for (const auto& road : island().getRoads())
        streets.push_back({road->getIndex()});

    std::vector<Lot> lots;
    // Goes by index because streets grows during the loop: it is both the queue and the record of
    // street cells already reached.
    for (std::size_t next = 0; next < streets.size(); ++next)
        for (int direction = 0; direction < structures::directionCount; ++direction) {
            const GridIndex cell = PanelConnector::abutterIndex(streets[next].cell, direction);
            std::vector<Lot>& found = isStreet(cell) ? streets : lots;
            if (!isFree(cell) || std::ranges::count(found, cell, &Lot::cell) > 0)
                continue;
            // Inherits the roads that its street cell lacks, so a lot beside the second unlaid
            // cell of a street carries both, the one nearest the existing road first.
            Lot lot{cell, streets[next].missingRoads};
            if (isStreet(cell))
                lot.missingRoads.push_back(cell);
            found.push_back(std::move(lot));
        }
    return lots;
}

} // namespace

std::vector<GridIndex> cellsAround(const GridIndex& cell) {
    std::vector<GridIndex> cells;
    for (int place = 0; place < PanelConnector::ringSize; ++place)
        cells.push_back(PanelConnector::extendedAbutterIndex(cell, place));
    return cells;
}

TownPlan TownPlan::survey() {
    TownPlan plan{.freeLots = findLots()};
    for (const auto& row : island().getGrid())
        for (const auto& panel : row) {
            const GridIndex& cell = panel->getIndex();
            if (isDecoration(cell) ||
                (isFree(cell) && !isStreet(cell) && std::ranges::count(plan.freeLots, cell, &Lot::cell) == 0))
                plan.gardens.push_back(cell);
        }

    for (Lot& lot : plan.freeLots)
        for (const GridIndex& cell : cellsAround(lot.cell))
            lot.gardens += static_cast<int>(std::ranges::count(plan.gardens, cell));
    // Lowest key first: along 10, across 1 gives 1 - 10 = -9 and precedes along 8, across 3 with
    // -7. Ties keep the order of the search, with fewer missing roads first.
    std::ranges::stable_sort(plan.freeLots, {}, [](const Lot& lot) {
        const Address address(lot.cell);
        return std::abs(address.across - highStreet) - address.along;
    });
    return plan;
}

} // namespace autoplay
