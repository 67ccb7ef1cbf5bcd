/*
 * Turns type ids into island panels and fills those panels from buildingTypes.xml. createBuilding
 * chooses the class by matching the id against the lists below, while the attribute setters take a
 * panel that already exists and copy the values of its entry into it. Lookups go through findType
 * and read a document that is loaded once, in the constructor, and not changed afterwards. The
 * setters and texture getters therefore do not depend on each other and can be called in any
 * order.
 */
#include "factories/PanelFactory.h"

#include "app/Shortcuts.h"
#include "structures/Plant.h"
#include "structures/Road.h"
#include "structures/building/House.h"
#include "util/Xml.h"

#include <algorithm>
#include <string_view>

using namespace structures;
using xml::readInt;
using xml::readText;

namespace factories {

namespace {

// An id in this list becomes a House. One that is missing from both lists falls through
// createBuilding and becomes a Plant, so a new house must be added here as well as in the XML.
constexpr std::string_view houseIds[] = {
    "R::id::buildingHouse00", "R::id::buildingHouse01", "R::id::buildingHouse02",
    "R::id::buildingHouse03", "R::id::buildingHouse04", "R::id::buildingHouse05",
};

// These ids become a plain Building, with no class of their own; their differences come from the
// XML.
constexpr std::string_view buildingIds[] = {
    Building::harborId,       Building::shipyardId,  "R::id::buildingArmory", "R::id::buildingBlacksmith",
    Building::campfireId,     "R::id::buildingCoco", "R::id::buildingDiner",  "R::id::buildingDisco",
    "R::id::buildingSpa",     Building::tavernId,    "R::id::buildingWitch",  "R::id::buildingSurf",
    "R::id::buildingPetshop", "R::id::buildingMine",
};

constexpr std::string_view deleteMarkerId = "R::id::buildingDelete";
constexpr int defaultBuildSeconds = 5;
constexpr int defaultBuildingHeight = 80;

using Attributes = Building::Attributes;
// Pairs an XML key with the member that it fills, so that setAttributes can run through them in
// one loop. A new attribute is read from the XML only once it has a row here.
constexpr std::pair<const char*, short Attributes::*> attributeKeys[] = {
    {"gold", &Attributes::gold},
    {"fame", &Attributes::fame},
    {"xp", &Attributes::xp},
    {"stamina", &Attributes::stamina},
    {"power", &Attributes::power},
    {"dexterity", &Attributes::dexterity},
    {"luck", &Attributes::luck},
    {"sailing", &Attributes::sailing},
    {"staminaChance", &Attributes::staminaChance},
    {"powerChance", &Attributes::powerChance},
    {"dexterityChance", &Attributes::dexterityChance},
    {"luckChance", &Attributes::luckChance},
    {"sailingChance", &Attributes::sailingChance},
    {"goldChance", &Attributes::goldChance},
    {"fameChance", &Attributes::fameChance},
    {"xpChance", &Attributes::xpChance},
    {"minBonusValue", &Attributes::minBonusValue},
    {"goldBonus", &Attributes::goldBonus},
    {"fameBonus", &Attributes::fameBonus},
    {"xpBonus", &Attributes::xpBonus},
    {"staminaBonus", &Attributes::staminaBonus},
    {"sailingBonus", &Attributes::sailingBonus},
};

// The cast keeps only what fits a short, up to 32767; prices and attributes in the XML have to
// stay within that.
short readShort(const TiXmlElement* type, const char* key) {
    return static_cast<short>(readInt(type, key));
}

// The XML holds text keys for name and description, not the texts; localized looks them up.
void setMenuEntry(Panel& panel, const TiXmlElement* type) {
    panel.setName(localized(readText(type, "name")));
    panel.setDescription(localized(readText(type, "description")));
    panel.setPrice(readShort(type, "price"));
}

// A type that names no duration builds for 5 seconds, and one without a maxCount can be built
// without limit.
void setBuildRules(Panel& panel, const TiXmlElement* type) {
    panel.setBuildAnimationDuration(static_cast<float>(readInt(type, "buildAnimationDuration", defaultBuildSeconds)));
    panel.setMaxCount(readInt(type, "maxCount", Panel::unlimited));
}

Shared<Panel> createPlainPanel(float x, float y, const std::string& file, const std::string& name) {
    const auto panel = make<Panel>(x, y, picture(file));
    panel->setName(name);
    panel->setDummy(true);
    return panel;
}

} // namespace

// The factory owns the document, and the elements that findType returns point into it, so they
// must not outlive the factory or be deleted.
PanelFactory::PanelFactory() : Singleton(this), catalogue(ResourceManager::getTinyXML("buildingTypes.xml")) {}

// Defined here because the header only forward-declares TiXmlDocument, and unique_ptr needs the
// complete type to delete it.
PanelFactory::~PanelFactory() = default;

const TiXmlElement* PanelFactory::findType(const std::string& typeId) const {
    return xml::childOrFirst(xml::root(catalogue.get()), typeId);
}

Shared<Panel> PanelFactory::createBuilding(const util::Point& position, const std::string& typeId) const {
    if (std::ranges::count(houseIds, typeId) > 0)
        return make<building::House>(typeId, position);
    if (std::ranges::count(buildingIds, typeId) > 0)
        return make<Building>(typeId, position);
    if (typeId == Road::typeId)
        return make<Road>(position);
    // The delete panel takes whole coordinates, so fractions are cut off: 12.7 becomes 12.
    if (typeId == deleteMarkerId)
        return createDeletePanel(static_cast<int>(position.getX()), static_cast<int>(position.getY()));
    return make<Plant>(typeId, position);
}

Shared<Panel> PanelFactory::createDeletePanel(int x, int y) {
    return createPlainPanel(static_cast<float>(x), static_cast<float>(y), "deletePanel.png", "");
}

Shared<Panel> PanelFactory::createDummyPanel(float x, float y) {
    return createPlainPanel(x, y, "empty.png", "some dirt");
}

// A type that gives no columns or rows has a picture of a single tile.
Shared<TiledTextureRegion> PanelFactory::getTexture(const std::string& typeId) const {
    const TiXmlElement* type = findType(typeId);
    return picture(readText(type, "filename"), readInt(type, "columns", 1), readInt(type, "rows", 1));
}

Shared<TiledTextureRegion> PanelFactory::getIconTexture(const std::string& typeId) const {
    return picture(readText(findType(typeId), "iconFilename"), 2, 1);
}

// The XML stores the edges of the visible part, and the result counts from the opposite sides of
// the picture. With a width of 100, leftX 10 and rightX 80, the rectangle starts at 100 - 80 = 20
// and is 80 - 10 = 70 wide; the height works the same way with topY and bottomY.
engine::Rect PanelFactory::getSelectionRect(const std::string& typeId, float width, float height) const {
    const TiXmlElement* part = xml::child(findType(typeId), "visiblePart");
    const auto edge = [part](const char* key) { return static_cast<float>(readInt(part, key)); };
    return {width - edge("rightX"), height - edge("bottomY"), edge("rightX") - edge("leftX"),
            edge("bottomY") - edge("topY")};
}

void PanelFactory::setAttributes(Building* building, const std::string& typeId) const {
    const TiXmlElement* type = findType(typeId);
    setMenuEntry(*building, type);
    setBuildRules(*building, type);
    Attributes attributes;
    // The values are collected in a local set first, so the building receives them in one call.
    for (const auto& [key, member] : attributeKeys)
        attributes.*member = readShort(type, key);
    building->setAttributes(attributes);
    building->setValue(readShort(type, "value"));
    building->setPanelWidth(readInt(type, "width", Panel::cellWidth));
    building->setPanelHeight(readInt(type, "height", defaultBuildingHeight));
}

// Plants share the menu entry and build rules with buildings, but take attraction and growth in
// place of the attribute table.
void PanelFactory::setPlantAttributes(Plant* plant, const std::string& typeId) const {
    const TiXmlElement* type = findType(typeId);
    setMenuEntry(*plant, type);
    setBuildRules(*plant, type);
    plant->setAdditionalAttraction(readInt(type, "additionalAttraction"));
    plant->setGrows(Saveable::getXMLVariable<bool>(type, "grows"));
}

// There is one road type, so no id is passed, and its duration and maximum count are not read from
// the XML.
void PanelFactory::setRoadAttributes(Road* road) const {
    setMenuEntry(*road, findType(Road::typeId));
}

} // namespace factories
