/*
 * A building's value grows with the plants around it, and the pirates inside show as a row of
 * heads on its roof. On being built it collects the attraction of plants already standing there,
 * while plants built later add theirs through addValue. Visitors are held weakly, so code that
 * needs them goes through getPirateVisitors. The XML holds the type and the cell, but neither
 * value nor visitors.
 */
#include "structures/Building.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "factories/PanelFactory.h"
#include "island/GameScene.h"
#include "structures/Plant.h"
#include "structures/PlantBonus.h"
#include "structures/Road.h"

#include <algorithm>

namespace structures {

namespace {

constexpr double maxValue = 127;
constexpr float roofMiddle = 32;
constexpr float headSpacing = 22;
/// How far a head rises above the roof, where the picture leaves room for that.
constexpr float headAboveRoof = 18;
constexpr int headFrameMilliseconds = 200;
constexpr int flameFrameMilliseconds = 150;

} // namespace

// The call is qualified because virtual dispatch in a constructor does not reach a subclass's
// override.
Building::Building(const std::string& typeId, const util::Point& point, const std::string& className)
    : Panel(typeId, point), Saveable(className) {
    Building::setCenter(getPosition());
    factories::PanelFactory::s_instance->setAttributes(this, typeId);
}

// The map's y serves as z index, so a building further down the map is drawn over one further up.
void Building::setCenter(const util::Point& point) {
    standOn(point, static_cast<int>(point.getY()));
}

// The sum is made in double, so it cannot overflow a short before the cap applies: 120 + 10 gives
// 127. Negative amounts lower the value, even below zero.
void Building::addValue(int amount) {
    value = saturateToShort(std::min(static_cast<double>(value) + amount, maxValue));
}

bool Building::hasRoadConnection() const {
    for (int direction = 0; direction < directionCount; ++direction)
        if (isConnected(direction) && as<Road>(getAbutters()[direction].lock()))
            return true;
    return false;
}

void Building::lightCampfire() {
    if (getId() == campfireId)
        animate(flameFrameMilliseconds, true);
}

// Leaves out pirates that no longer exist, so it can return fewer than getCurrentNumberOfVisitors,
// which counts the stored entries.
std::vector<Shared<creatures::Pirate>> Building::getPirateVisitors() const {
    std::vector<Shared<creatures::Pirate>> visitors;
    for (const auto& visitor : pirateVisitors)
        if (const auto pirate = visitor.lock())
            visitors.push_back(pirate);
    return visitors;
}

void Building::addVisitor(const Shared<creatures::Pirate>& pirate) {
    pirateVisitors.push_back(pirate);
    if (getId() != harborId) {
        attachChild(pirate->getHead());
        repositionVisitors();
    }
}

void Building::onVisitOver(const Shared<creatures::Pirate>& pirate) {
    std::erase_if(pirateVisitors, [&](const auto& visitor) { return visitor.lock() == pirate; });
    repositionVisitors();
}

// Starts half the row's width left of the roof's middle: two heads stand at x 32 - 22 = 10 and 32,
// three at -1, 21 and 43. Restarting each animation keeps the heads in step after an arrival or
// departure.
void Building::repositionVisitors() {
    const auto visitors = getPirateVisitors();
    float x = roofMiddle - headSpacing * static_cast<float>(visitors.size()) / 2;
    // On the roof rather than at the top of the picture, where the heads would float over our low buildings.
    const float y = std::max(getSelectionRect().y - headAboveRoof, 0.f);
    for (const auto& pirate : visitors) {
        AnimatedSprite& head = *pirate->getHead();
        head.stopAnimation();
        head.setPosition(x, y);
        head.animate(headFrameMilliseconds, true);
        x += headSpacing;
    }
}

void Building::onBuild(bool animated) {
    Panel::onBuild(animated);
    getAttractionFromSurrounding();
}

// Counts plants with a positive attraction only, and shows a bonus for each, whether or not the
// building itself is animated.
void Building::getAttractionFromSurrounding() {
    for (const auto& panel : getSurrounding())
        if (const auto plant = as<Plant>(panel); plant && plant->getAdditionalAttraction() > 0) {
            addValue(plant->getAdditionalAttraction());
            island().add<PlantBonus>(*plant, *this);
        }
}

void Building::onDelete() {
    Panel::onDelete();
    // The loop runs over a copy of the list, so a visit that ends through onVisitOver may erase
    // its entry meanwhile.
    for (const auto& pirate : getPirateVisitors())
        pirate->abortVisit(true);
    clearEntityModifiers();
}

void Building::insertXMLValues(TiXmlElement* element) const {
    addXMLVariable(element, "gridIndex", getIndex());
    addXMLVariable(element, "id", getId());
    if (!isDeletable())
        addXMLVariable(element, "deletable", false);
}

// The building starts at a default point and receives only its cell; the caller must still set its
// centre. A missing "deletable" means true, matching insertXMLValues, which writes it only when
// false.
Shared<Building> Building::loadFromXML(const TiXmlElement* element) {
    const auto building = make<Building>(getXMLVariable<std::string>(element, "id"), util::Point());
    building->setIndex(getXMLGridIndex(element, "gridIndex"));
    building->setDeletable(getXMLVariable(element, "deletable", true));
    return building;
}

} // namespace structures
