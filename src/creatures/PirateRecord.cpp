// A pirate in the save file.

#include "creatures/Pirate.h"

#include "app/Shortcuts.h"
#include "island/GameScene.h"
#include "pools/ItemPool.h"
#include "structures/Building.h"
#include "util/GridIndex.h"
#include "util/Xml.h"

namespace creatures {
namespace {

// The index is the item type, so the order must follow the item types. Saves hold these keys, and
// a renamed one would no longer find its item in an older save.
constexpr const char* slotKeys[objects::Item::typeCount] = {"weapon", "head", "body", "handFeet", "pocket"};

} // namespace

// A pirate without whereabouts writes a default grid index. Empty slots write nothing. The home is
// not part of this record.
void Pirate::insertXMLValues(TiXmlElement* element) const {
    addXMLVariable(element, "gridIndex", getWhereabouts() ? getWhereabouts()->getIndex() : util::GridIndex());
    addXMLVariable(element, "id", typeId);
    addXMLVariable(element, "name", getName());
    addXMLVariable(element, "stamina", getStamina());
    addXMLVariable(element, "health", getHealth());
    addXMLVariable(element, "power", getPower());
    addXMLVariable(element, "dexterity", getDexterity());
    addXMLVariable(element, "luck", getLuck());
    addXMLVariable(element, "sailing", getSailing());
    addXMLVariable(element, "xp", xp);
    addXMLVariable(element, "weeksToRecover", weeksToRecover);
    addXMLVariable(element, "roundState", static_cast<int>(roundState));
    addXMLVariable(element, "destinationId", destinationId);
    for (std::size_t slot = 0; slot < items.size(); ++slot)
        if (items[slot])
            addXMLVariable(element, slotKeys[slot], items[slot]->getItemId());
}

Shared<Pirate> Pirate::loadFromXML(const TiXmlElement* element) {
    const auto text = [element](const char* key) { return xml::readText(element, key); };
    const auto number = [element](const char* key) { return xml::readInt(element, key); };

    auto pirate = make<Pirate>(text("id"));
    // If no panel lies at the saved index, the pirate starts at the shipyard; without a shipyard
    // it keeps no whereabouts.
    Shared<structures::Panel> panel = island().findPanelAt(getXMLGridIndex(element, "gridIndex"));
    if (!panel)
        panel = island().getShipyard();
    if (panel) {
        pirate->setWhereabouts(panel);
        pirate->centerSprite(panel->getCenter());
    }

    // The constructor has already put on the default weapon with its bonuses. The saved stats
    // include the bonuses of the saved items, so they overwrite the values instead of adding to
    // them.
    pirate->setStamina(number("stamina"));
    pirate->setHealth(number("health"));
    pirate->setPower(number("power"));
    pirate->setDexterity(number("dexterity"));
    pirate->setLuck(number("luck"));
    pirate->setSailing(number("sailing"));
    // setXp expects no negative number, so a damaged record is raised to 0 first. It also sets the
    // level without multiplying the stats.
    pirate->setXp(std::max(number("xp"), 0));
    pirate->weeksToRecover = std::max(number("weeksToRecover"), 0);
    pirate->setName(getXMLVariable<std::string>(element, "name", "Salty Pete"));
    const int state = number("roundState");
    // Resting is the last state, so it serves as both bound and fallback: 0 to 2 are cast, while
    // 3, -1 or 9 all end as resting.
    pirate->setRoundState(state >= 0 && state < PIRATE_RESTING ? static_cast<RoundState>(state) : PIRATE_RESTING);
    pirate->setDestination(text("destinationId"));

    Items slots;
    // An item counts only in the slot of its own type; an unknown id or a mismatched type leaves
    // the slot empty.
    for (int slot = 0; slot < std::ssize(slots); ++slot)
        if (const auto item = hub().getItemPool()->getItem(text(slotKeys[slot])); item && item->getType() == slot)
            slots[slot] = item;
    // Replaces every slot, the constructor's default weapon included, without touching the stats
    // loaded above.
    pirate->setItems(slots);
    return pirate;
}

} // namespace creatures
