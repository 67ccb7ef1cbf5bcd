/*
 * Couples a marker and its glow with the pirate standing there. The glow starts transparent and is
 * driven by fades alone.
 */
#include "hud/windows/tacticsMap/TacticsGridSquare.h"

#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "hud/windows/tacticsMap/TacticsMap.h"

using namespace engine::actions;

TacticsGridSquare::TacticsGridSquare(engine::Vec2 position)
    : Sprite(position.x, position.y, picture("placeMarker.png")),
      glow(add<Sprite>(0, 0, picture("selectionGlow.png"))) {
    glow->setAlpha(0);
    glow->setColor(0.5f, 1, 0.5f);
}

// An earlier occupant is simply overwritten, so the square should be free.
void TacticsGridSquare::attachPirate(const Shared<creatures::Pirate>& newcomer) {
    pirate = newcomer;
    // The target is in map coordinates: a square at 50, 40 sends the pirate to 67, 64.
    hud::TacticsMap::moveFighter(*pirate, getPosition() + TACTICS_SQUARE_CENTER);
}

void TacticsGridSquare::setPlaceable(bool placeable) {
    // The pulse repeats without end, so it must be removed before either fade starts.
    glow->clearEntityModifiers();
    if (placeable)
        glow->run(forever(sequence(fadeTo(0.25f, 255), fadeTo(0.4f, 0))));
    else
        glow->run(fadeTo(1.5f, 0));
}
