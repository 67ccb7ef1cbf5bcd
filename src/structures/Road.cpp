/*
 * Turns a road's links into the tile it shows. Placing the road with setCenter() looks at the four
 * neighbours, sets the links and then refreshes the tile. The saved form holds the cell and the
 * deletable flag, but not the links.
 */
#include "structures/Road.h"

#include "app/Shortcuts.h"
#include "factories/PanelFactory.h"
#include "island/GameScene.h"
#include "structures/Building.h"
#include "util/PanelConnector.h"

namespace structures {

Road::Road(const util::Point& point) : Panel(typeId, point), Saveable("Road") {
    factories::PanelFactory::s_instance->setRoadAttributes(this);
}

void Road::setCenter(const util::Point& point) {
    constexpr int underEverything = 0;
    standOn(point, underEverything);

    // The neighbours are looked up by the road's index, not by the point, so the index must be set
    // before this runs.
    Connections links{};
    for (int direction = 0; direction < directionCount; ++direction) {
        const auto neighbour = island().findPanelAt(util::PanelConnector::abutterIndex(getIndex(), direction));
        // A building offers a link only while it has none.
        links[direction] = as<Road>(neighbour) || (as<Building>(neighbour) && !neighbour->isConnected());
    }
    setConnections(links);
    refreshTile();
}

void Road::refreshTile() {
    int tileMask = 0;
    for (int direction = 0; direction < directionCount; ++direction)
        if (isConnected(direction))
            tileMask |= 1 << direction;
    // Links in directions 0 and 2 give 1 + 4, tile 5; no links give tile 0.
    setCurrentTileIndex(tileMask);
}

void Road::insertXMLValues(TiXmlElement* element) const {
    addXMLVariable(element, "gridIndex", getIndex());
    // Written only when false, because loadFromXML() takes a missing entry as true.
    if (!isDeletable())
        addXMLVariable(element, "deletable", false);
}

Shared<Road> Road::loadFromXML(const TiXmlElement* element) {
    const auto road = make<Road>(util::Point());
    road->setIndex(getXMLGridIndex(element, "gridIndex"));
    road->setDeletable(getXMLVariable(element, "deletable", true));
    return road;
}

} // namespace structures
