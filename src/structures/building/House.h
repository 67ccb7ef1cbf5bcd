#pragma once

#include "structures/Building.h"

namespace structures::building {

/// The home of one pirate, after whom it is named.
class House : public Building {
public:
    House(const std::string& typeId, const util::Point& point) : Building(typeId, point, "House") {}

    const std::string& getResident() const { return resident; }
    void setResident(const std::string& pirateName);
    bool isEmpty() const { return resident.empty(); }

    void insertXMLValues(TiXmlElement* element) const override;
    /// The house comes back empty: the island hands out homes anew.
    static Shared<House> loadFromXML(const TiXmlElement* element);

private:
    std::string resident;
};

inline bool isHouse(const Shared<Building>& building) {
    return dynamic_cast<const House*>(building.get()) != nullptr;
}

} // namespace structures::building
