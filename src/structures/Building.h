#pragma once

#include "structures/Panel.h"

namespace creatures {
class Pirate;
}

namespace structures {

/// A building that pirates visit: what a visit yields, how much it attracts them, and who is inside.
class Building : public Panel, public Saveable {
public:
    static constexpr const char* harborId = "R::id::buildingHarbor";
    static constexpr const char* shipyardId = "R::id::buildingShipyard";
    static constexpr const char* tavernId = "R::id::buildingTavern";
    static constexpr const char* campfireId = "R::id::buildingCampfire";

    /// What a visit yields, named as in the catalogue.
    struct Attributes {
        short gold = 0;
        short fame = 0;
        short xp = 0;
        short stamina = 0;
        short power = 0;
        short dexterity = 0;
        short luck = 0;
        short sailing = 0;

        short staminaChance = 0;
        short powerChance = 0;
        short dexterityChance = 0;
        short luckChance = 0;
        short sailingChance = 0;
        short goldChance = 0;
        short fameChance = 0;
        short xpChance = 0;

        /// The bonuses are added while the building's value is above this.
        short minBonusValue = 0;
        short goldBonus = 0;
        short fameBonus = 0;
        short xpBonus = 0;
        short staminaBonus = 0;
        short sailingBonus = 0;
    };

    Building(const std::string& typeId, const util::Point& point) : Building(typeId, point, "Building") {}

    const Attributes& getAttributes() const { return attributes; }
    void setAttributes(const Attributes& values) { attributes = values; }
    /// The weight with which pirates choose it; plants around it raise it.
    short getValue() const { return value; }
    void setValue(short amount) { value = amount; }
    /// Stops at 127.
    void addValue(int amount);
    bool hasRoadConnection() const;
    /// Starts the flames of a campfire; no other building moves.
    void lightCampfire();

    /// In order of arrival.
    std::vector<Shared<creatures::Pirate>> getPirateVisitors() const;
    int getCurrentNumberOfVisitors() const { return static_cast<int>(pirateVisitors.size()); }
    /// Shows the pirate's head on the roof, except at the harbour. The pirate takes it down again.
    void addVisitor(const Shared<creatures::Pirate>& pirate);
    void onVisitOver(const Shared<creatures::Pirate>& pirate);

    void setCenter(const util::Point& point) override;
    void onBuild(bool animated) override;
    /// Sends the visitors away.
    void onDelete() override;

    void insertXMLValues(TiXmlElement* element) const override;
    static Shared<Building> loadFromXML(const TiXmlElement* element);

protected:
    Building(const std::string& typeId, const util::Point& point, const std::string& className);

private:
    void repositionVisitors();
    void getAttractionFromSurrounding();

    Attributes attributes;
    short value = 0;
    std::vector<Weak<creatures::Pirate>> pirateVisitors;
};

} // namespace structures
