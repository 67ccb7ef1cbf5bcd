#pragma once

#include "util/Saveable.h"
#include "util/Shared.h"

#include <string>
#include <vector>

class TiledTextureRegion;

namespace event {

/// A feast or ritual that is bought for the whole village: it changes every pirate's stats and gets dearer each time.
class Event : public Saveable {
public:
    /// The places in the list of stat changes.
    enum Stat { STAMINA, POWER, DEXTERITY, LUCK, SAILING, STAT_COUNT };

    explicit Event(int id) : Saveable("Event"), id(id) {}

    void setUp(const std::string& newName, const std::string& newDescription, int newCost,
               const std::vector<short>& changes, const Shared<TiledTextureRegion>& newIcon);

    int getId() const { return id; }
    const std::string& getName() const { return name; }
    const std::string& getDescription() const { return description; }
    const Shared<TiledTextureRegion>& getIcon() const { return icon; }
    const std::vector<short>& getStats() const { return stats; }
    /// 0 for an event that is not set up.
    int getChange(Stat stat) const { return stat < std::ssize(stats) ? stats[stat] : 0; }
    int getCost() const { return cost; }
    void setCost(int gold) { cost = gold; }

    /// The caller has made sure that the money covers the cost.
    void holdEvent();

    void insertXMLValues(TiXmlElement* element) const override;
    /// Empty for an unknown id.
    static Shared<Event> loadFromXML(const TiXmlElement* element);

private:
    int id = 0;
    std::string name;
    int cost = 0;
    std::vector<short> stats;
    std::string description;
    Shared<TiledTextureRegion> icon;
};

} // namespace event
