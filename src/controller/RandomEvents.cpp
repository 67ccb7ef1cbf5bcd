/*
 * On about half of the calls makes a seagull, sets it on its path and adds it to the island, for
 * drawing and for touches.
 */
#include "controller/RandomEvents.h"

#include "app/Shortcuts.h"
#include "creatures/Seagull.h"
#include "island/GameScene.h"

namespace controller {

void RandomEvents::initRandomEvent() {
    if (randomBelow(2) == 0)
        return;
    const auto seagull = make<Seagull>();
    seagull->startPath();
    island().attachChild(seagull);
    island().registerTouchArea(seagull);
}

} // namespace controller
