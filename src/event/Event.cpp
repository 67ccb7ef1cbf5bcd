/*
 * Applies a bought event to the island's pirates, charges for it and raises its price. Only the id
 * and the current cost are saved. Loading takes the event from the pool by its id and then puts
 * the saved cost back.
 */
#include "event/Event.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "island/GameScene.h"
#include "pools/EventPool.h"

namespace event {
namespace {

constexpr float priceRise = 1.2f;

} // namespace

void Event::setUp(const std::string& newName, const std::string& newDescription, int newCost,
                  const std::vector<short>& changes, const Shared<TiledTextureRegion>& newIcon) {
    name = newName;
    description = newDescription;
    cost = newCost;
    stats = changes;
    icon = newIcon;
}

void Event::holdEvent() {
    for (const Shared<creatures::Pirate>& pirate : island().getPirates()) {
        if (!pirate->exists())
            continue;
        pirate->alterStamina(getChange(STAMINA));
        pirate->alterPower(getChange(POWER));
        pirate->alterDexterity(getChange(DEXTERITY));
        pirate->alterLuck(getChange(LUCK));
        pirate->alterSailing(getChange(SAILING));
    }
    // The old price is paid before the new one is worked out: an event that costs 100 takes 100
    // and costs 120 next time.
    island().addMoney(-cost);
    cost = saturateToInt(static_cast<float>(cost) * priceRise);
}

void Event::insertXMLValues(TiXmlElement* element) const {
    addXMLVariable(element, "id", id);
    addXMLVariable(element, "cost", cost);
}

Shared<Event> Event::loadFromXML(const TiXmlElement* element) {
    const int savedId = getXMLVariable<int>(element, "id");
    if (!pools::EventPool::isKnown(savedId))
        return {};
    Shared<Event> loaded = pools::EventPool::getEvent(savedId);
    // A saved cost of 0 or less is ignored, and the event keeps the one from the pool.
    if (const int savedCost = getXMLVariable<int>(element, "cost"); savedCost > 0)
        loaded->setCost(savedCost);
    return loaded;
}

} // namespace event
