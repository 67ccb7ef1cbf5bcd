/*
 * Builds ships from numbered resources. The id is compared with each known number in turn, and the
 * match supplies the resource keys: number 3 reads "ship03File", "ship03Crew" and "ship03Name".
 */
#include "factories/ShipFactory.h"

#include "app/Shortcuts.h"
#include "creatures/Ship.h"

namespace factories {
namespace {

// Numbers run from 0 to 7; a further ship needs this raised.
constexpr int shipTypes = 8;

} // namespace

Shared<creatures::Ship> ShipFactory::createShip(const std::string& id) const {
    for (int number = 0; number < shipTypes; ++number) {
        const std::string key = "ship" + toTwoDigits(number);
        if (id != "R::id::" + key)
            continue;
        auto ship = make<creatures::Ship>(picture(localized(key + "File"), 4, 2));
        ship->init(id);
        ship->setSeats(resources().getInteger(key + "Crew"));
        ship->setName(localized(key + "Name"));
        ship->setMiniIcon(make<TiledSprite>(0, 0, picture("mini-" + key + ".png")));
        return ship;
    }
    return {};
}

} // namespace factories
