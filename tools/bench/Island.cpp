/*
 * Steers the running game for the measurements through its own scene and save objects: it frames
 * the village, strips the roads or saves.
 */
#include "bench/Island.h"

#include "app/Shortcuts.h"
#include "island/GameScene.h"
#include "saves/SaveAndLoad.h"
#include "structures/Road.h"

#include <stdexcept>

namespace bench {

void showVillage(float zoom) {
    const util::Point middle = island().gridToDisplay({12, 4});
    island().setScale(zoom);
    island().setMapAntiAlias(zoom == widestZoom);
    island().setMapPositionUnderScreenPosition(screenCenter, middle);
}

void removeRoads() {
    // Walks a copy of the list, so that removing roads on the way does not disturb the loop.
    for (const auto& road : std::vector(island().getRoads())) {
        island().clearCell(road->getIndex());
        island().removeRoad(road);
        road->onDelete();
        road->detachSelf();
    }
}

void saveOrThrow(bool isAuto) {
    if (!SaveAndLoad::s_instance->save(isAuto))
        throw std::runtime_error("the game could not be saved");
}

} // namespace bench
