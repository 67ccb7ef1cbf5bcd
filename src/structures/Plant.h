#pragma once

#include "structures/Panel.h"

namespace structures {

/// A decoration, which adds to the value of the buildings on the eight cells around it.
class Plant : public Panel, public Saveable {
public:
    Plant(const std::string& typeId, const util::Point& point);

    int getAdditionalAttraction() const { return additionalAttraction; }
    void setAdditionalAttraction(int attraction) { additionalAttraction = attraction; }

    void setCenter(const util::Point& point) override;
    void onBuild(bool animated) override;
    void onDelete() override;

    void insertXMLValues(TiXmlElement* element) const override;
    static Shared<Plant> loadFromXML(const TiXmlElement* element);

private:
    void addAttractionToSurrounding(bool withBonus);
    void removeAttractionFromSurrounding();

    int additionalAttraction = 0;
};

} // namespace structures
