/*
 * Names a house after its resident and saves the resident's name, which loadFromXML() does not
 * read back.
 */
#include "structures/building/House.h"

#include "app/Shortcuts.h"

namespace structures::building {

void House::setResident(const std::string& pirateName) {
    resident = pirateName;
    // If the localized text were "Home of %pirateName", the resident Anna would give "Home of
    // Anna".
    setName(replaceAll(localized("houseBelongingTo"), "%pirateName", pirateName));
}

void House::insertXMLValues(TiXmlElement* element) const {
    Building::insertXMLValues(element);
    addXMLVariable(element, "residentName", resident);
}

Shared<House> House::loadFromXML(const TiXmlElement* element) {
    const auto house = make<House>(getXMLVariable<std::string>(element, "id"), util::Point());
    house->setIndex(getXMLGridIndex(element, "gridIndex"));
    return house;
}

} // namespace structures::building
