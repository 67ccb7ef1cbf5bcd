// The cells of the island: where they lie, which can be built on, and which one the build menu's cursor is over.

#include "app/Shortcuts.h"
#include "factories/PanelFactory.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "island/GameScene.h"
#include "structures/TemporaryBuilding.h"
#include "util/Backtracker.h"
#include "util/PanelConnector.h"

#include <algorithm>

using structures::Panel;

namespace {

using Cell = util::RouteFinder::Cell;

/// Building land is a block of cells, less some and plus some along the coast.
bool isBuildingLand(Cell cell) {
    constexpr Cell blockFirst{6, 2};
    constexpr Cell blockLast{18, 7};
    constexpr Cell leftOut[] = {{6, 5}, {13, 7}, {18, 4}};
    constexpr Cell added[] = {{4, 3},  {5, 2},  {5, 3},  {5, 6},  {7, 1},  {8, 1},  {8, 8},
                              {9, 1},  {9, 8},  {10, 8}, {13, 1}, {14, 1}, {15, 0}, {15, 1},
                              {16, 1}, {16, 8}, {17, 1}, {19, 2}, {19, 5}, {19, 6}, {20, 6}};
    // Both corners belong to the block, which makes 13 rows of 6 columns, or 78 cells; less 3 and
    // plus 21 that is 96. Cell (6, 5) lies in the block but is left out, while (4, 3) lies outside
    // it and is added. A cell that goes into either list must be on the matching side of the
    // block's edge, or it has no effect.
    const bool inBlock = cell.row >= blockFirst.row && cell.row <= blockLast.row && cell.column >= blockFirst.column &&
                         cell.column <= blockLast.column;
    return inBlock ? std::ranges::count(leftOut, cell) == 0 : std::ranges::count(added, cell) > 0;
}

/// Keeps, of the panels it is shown, the first of those that are nearest to a point and within reach of it.
class NearestPanel {
public:
    explicit NearestPanel(const util::Point& point) : point(point) {}

    void checkDistance(const Shared<Panel>& panel) {
        // A missing panel is given the distance reach, which the strict comparison below can never
        // accept. So callers may pass cells beyond the grid's edge, and a panel 96 or more away is
        // not kept either. Of two equally near panels the first one shown stays.
        const float distance = panel ? panel->getCenter().destinationTo(point) : reach;
        if (distance < shortest) {
            shortest = distance;
            nearest = panel;
        }
    }

    const Shared<Panel>& get() const { return nearest; }

private:
    static constexpr float reach = 96;

    util::Point point;
    float shortest = reach;
    Shared<Panel> nearest;
};

// Odd rows are shifted by half a cell, so the diagonal neighbours of a cell in an even row have
// the column before it or its own, and those of a cell in an odd row its own or the next. Trying
// all nine combinations covers both cases. The cell itself comes last and so loses a tie.
Shared<Panel> findNearestAround(const structures::Grid& grid, const util::GridIndex& cell, const util::Point& point) {
    constexpr Cell offsets[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {0, 0}};
    NearestPanel nearest(point);
    for (const Cell offset : offsets)
        nearest.checkDistance(structures::panelAt(grid, {cell.getA() + offset.row, cell.getB() + offset.column}));
    return nearest.get();
}

// For a piece that is not on a cell yet and so gives no starting point for a search nearby.
Shared<Panel> searchEntireGridForNearest(const structures::Grid& grid, const util::Point& point) {
    NearestPanel nearest(point);
    for (const auto& row : grid)
        for (const auto& panel : row)
            nearest.checkDistance(panel);
    return nearest.get();
}

Shared<Panel> makeGround(const util::GridIndex& cell, engine::Vec2 center, bool constructible) {
    const auto ground = factories::PanelFactory::createDummyPanel(center.x, center.y);
    ground->setIndex(cell);
    ground->setConstructibleSurface(constructible);
    return ground;
}

} // namespace

void GameScene::initGrid() {
    const engine::Vec2 origin = getGridOrigin();
    const int rows = resources().getInteger("gameOptionGridRows");
    const int columns = resources().getInteger("gameOptionGridCols");
    // Rows are appended, so the grid must be empty beforehand; a second run would add another set
    // of rows whose indices do not match their places.
    for (int row = 0; row < rows; ++row) {
        auto& panels = grid.emplace_back();
        for (int column = 0; column < columns; ++column) {
            // Rows are half a cell apart, and every odd one is shifted by half a cell, so that the
            // cells interlock. Cell (3, 2) lies 2.5 widths and 1.5 heights from the origin.
            // Multiplying before halving rounds once at the end; halving the height first would
            // lose half a unit per row if it were odd.
            const int x = column * Panel::cellWidth + row % 2 * Panel::cellWidth / 2;
            const int y = row * Panel::cellHeight / 2;
            const engine::Vec2 center = origin + engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
            panels.push_back(makeGround({row, column}, center, isBuildingLand({row, column})));
        }
    }
}

engine::Vec2 GameScene::getGridOrigin() {
    return {static_cast<float>(resources().getInteger("gameOptionInitialGridX")),
            static_cast<float>(resources().getInteger("gameOptionInitialGridY"))};
}

util::GridIndex GameScene::getCellSetting(const std::string& key) {
    return {resources().getInteger(key + "A"), resources().getInteger(key + "B")};
}

Shared<Panel> GameScene::findPanelAt(const util::GridIndex& cell) const {
    return structures::panelAt(grid, cell);
}

util::Point GameScene::gridToDisplay(const util::GridIndex& cell) const {
    const auto panel = findPanelAt(cell);
    // A cell outside the grid fails the expectation and yields a default point instead of a null
    // dereference.
    return expect(panel != nullptr) ? panel->getCenter() : util::Point();
}

bool GameScene::occupyCell(const Shared<Panel>& panel) {
    const auto ground = panel ? findPanelAt(panel->getIndex()) : nullptr;
    // A cell counts as free while it holds dummy ground. Whether that ground is building land
    // plays no part here.
    if (!ground || !ground->isDummy())
        return false;
    util::PanelConnector::addPanel(grid, panel, ground->getIndex());
    // The route finder is built from a survey of the grid and would otherwise keep answering for
    // the old layout.
    routeFinder.reset();
    attachChild(panel);
    return true;
}

void GameScene::clearCell(const util::GridIndex& cell) {
    // The local pointer keeps the old panel alive while it is replaced, and its centre passes to
    // the new ground so that the cell stays where it was. Outside the grid nothing happens.
    if (const auto panel = findPanelAt(cell)) {
        panel->disconnect();
        // The neighbours must forget the panel, which a pirate's walk may keep alive.
        util::PanelConnector::addPanel(grid, makeGround(cell, panel->getCenter(), true), cell);
        routeFinder.reset();
    }
}

util::RouteFinder& GameScene::getRouteFinder() {
    // Built on demand, so a series of grid changes costs one survey at the next request rather
    // than one each. Because a change destroys the finder, callers should not hold on to the
    // reference.
    if (!routeFinder)
        routeFinder = std::make_unique<util::RouteFinder>(util::Backtracker::survey(grid));
    return *routeFinder;
}

void GameScene::centerTemporaryBuildingOnGrid(float x, float y) {
    const auto cursor = mainHud().getBuildMenu()->getTemporaryBuilding();
    if (!cursor)
        return;
    Panel& carried = *cursor->getBuilding();
    // While the point stays within the piece's current cell there is nothing to move. The lookup
    // is not checked, so a placed piece must name a cell inside the grid.
    if (carried.isPlaced() && findPanelAt(carried.getIndex())->contains(x, y))
        return;

    const util::Point point(x, y);
    // A placed piece needs a look at its own surroundings alone, which is far cheaper than the
    // whole grid. If the point has jumped out of reach of those nine cells, the result is empty
    // even where other cells are near, and the piece floats for the moment.
    const auto nearest = carried.isPlaced() ? findNearestAround(grid, carried.getIndex(), point)
                                            : searchEntireGridForNearest(grid, point);
    if (nearest) {
        cursor->setTemporaryPanelPosition(*nearest);
    } else {
        // Being unplaced makes the next call search the entire grid, which lets a floating piece
        // snap on again anywhere.
        carried.setPlaced(false);
        cursor->setCenter(point);
    }
}
