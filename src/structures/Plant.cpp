/*
 * A plant adds its attraction to the buildings around it when built and takes the same amount off
 * when deleted. Building::onBuild covers the opposite order, where the plant stood first. Each
 * call of onBuild adds again, so it must run once per placed plant, after its index is set.
 */
#include "structures/Plant.h"

#include "app/Shortcuts.h"
#include "factories/PanelFactory.h"
#include "island/GameScene.h"
#include "structures/Building.h"
#include "structures/PlantBonus.h"

namespace structures {

Plant::Plant(const std::string& typeId, const util::Point& point) : Panel(typeId, point), Saveable("Plant") {
    constexpr int plantHeight = 80;
    // The height must be set before setCenter, because standOn derives the picture's top from it.
    setPanelHeight(plantHeight);
    Plant::setCenter(getPosition());
    factories::PanelFactory::s_instance->setPlantAttributes(this, typeId);
}

void Plant::setCenter(const util::Point& point) {
    standOn(point, static_cast<int>(point.getY()));
}

void Plant::onBuild(bool animated) {
    Panel::onBuild(animated);
    addAttractionToSurrounding(animated);
}

void Plant::onDelete() {
    Panel::onDelete();
    removeAttractionFromSurrounding();
}

// The value rises with or without animation; withBonus decides only whether a PlantBonus is shown.
void Plant::addAttractionToSurrounding(bool withBonus) {
    for (const auto& panel : getSurrounding())
        if (const auto building = as<Building>(panel); building && additionalAttraction != 0) {
            building->addValue(additionalAttraction);
            if (withBonus)
                island().add<PlantBonus>(*this, *building);
        }
}

// Neighbours are found through this plant's index, which must therefore still be valid when it is
// deleted.
void Plant::removeAttractionFromSurrounding() {
    for (const auto& panel : getSurrounding())
        if (const auto building = as<Building>(panel))
            building->addValue(-additionalAttraction);
}

void Plant::insertXMLValues(TiXmlElement* element) const {
    addXMLVariable(element, "gridIndex", getIndex());
    addXMLVariable(element, "id", getId());
}

// Sets the cell but not the centre, which stays at a default point until the caller places the
// plant.
Shared<Plant> Plant::loadFromXML(const TiXmlElement* element) {
    const auto plant = make<Plant>(getXMLVariable<std::string>(element, "id"), util::Point());
    plant->setIndex(getXMLGridIndex(element, "gridIndex"));
    return plant;
}

} // namespace structures
