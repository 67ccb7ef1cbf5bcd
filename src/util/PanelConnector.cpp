/*
 * Computes neighbours on a staggered grid and links a new panel with those around it. Both index
 * functions share one table of eight steps, of which the direct neighbours are the even places.
 * addPanel() first takes over the cell from the panel that stood there, then decides for each side
 * whether a road link is due.
 */
#include "util/PanelConnector.h"

#include "structures/Building.h"
#include "structures/Road.h"

using namespace structures;

namespace util {

namespace {

// A step in rows and columns. The column part depends on the row it starts from, since odd rows
// lie half a cell further right.
struct RingStep {
    int rows = 0;
    int columnsFromEvenRow = 0;
    int columnsFromOddRow = 0;
};

/// Clockwise from up-left; every other one leads to a direct neighbour.
constexpr RingStep ringSteps[PanelConnector::ringSize] = {
    {-1, -1, 0}, {-2, 0, 0}, {-1, 0, 1}, {0, 1, 1}, {1, 0, 1}, {2, 0, 0}, {1, -1, 0}, {0, -1, -1},
};

/// Whether the panel takes a link to one more road.
bool wantsRoad(const Shared<Panel>& panel) {
    const auto building = as<Building>(panel);
    return building ? !building->hasRoadConnection() : as<Road>(panel) != nullptr;
}

/// Buildings are painted for a road that comes from up-right or down-left.
void faceRoad(const Shared<Panel>& panel, int direction) {
    if (as<Building>(panel) && (direction == UP_LEFT || direction == DOWN_RIGHT))
        panel->setFlippedHorizontal(true);
}

} // namespace

// Direction 1 is place 2, up-right: from row 4, column 3 it leads to row 3, column 3, but from row
// 5, column 3 to row 4, column 4.
GridIndex PanelConnector::abutterIndex(const GridIndex& cell, int direction) {
    return extendedAbutterIndex(cell, direction * 2);
}

GridIndex PanelConnector::extendedAbutterIndex(const GridIndex& cell, int place) {
    if (place < 0 || place >= ringSize)
        return cell;
    const RingStep& step = ringSteps[place];
    const int columns = cell.getA() % 2 == 0 ? step.columnsFromEvenRow : step.columnsFromOddRow;
    return {cell.getA() + step.rows, cell.getB() + columns};
}

void PanelConnector::addPanel(Grid& grid, const Shared<Panel>& panel, const GridIndex& cell) {
    // The cell must already hold a panel, because its neighbours and centre pass to the new one.
    const Shared<Panel> replaced = panelAt(grid, cell);
    panel->setIndex(cell);
    panel->setAbutter(replaced->getAbutters());
    // Comes after setIndex(), since a road looks up its neighbours by index in setCenter().
    panel->setCenter(replaced->getCenter());
    grid[cell.getA()][cell.getB()] = panel;

    // The order matters for a new building between several roads: it takes one link only, and
    // down-left is asked first.
    for (const Direction direction : {DOWN_LEFT, DOWN_RIGHT, UP_RIGHT, UP_LEFT}) {
        const auto neighbour = panelAt(grid, abutterIndex(cell, direction));
        if (!neighbour)
            continue;
        if ((as<Road>(panel) && wantsRoad(neighbour)) || (as<Road>(neighbour) && wantsRoad(panel))) {
            panel->addConnectedPanel(neighbour, direction);
            faceRoad(panel, direction);
            // Seen from the neighbour, the link points the other way. A new road up-left of a
            // building has it at down-right, so the building is turned for up-left.
            faceRoad(neighbour, opposite(direction));
        } else {
            panel->addPanel(neighbour, direction);
        }
    }
}

} // namespace util
