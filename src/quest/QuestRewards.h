#pragma once

#include <string>
#include <vector>

namespace quest {

/// What a won quest pays. The single ids are a story quest's unlocks; an empty one means none.
struct QuestRewards {
    std::string ship;
    std::string building;
    std::string building2;
    std::string decoration;
    /// Read it with parseEventNumber.
    std::string event;
    /// What lies in a generated quest's chests.
    std::vector<std::string> itemIds;
    std::string item;
    int gold = 0;
    /// Both are paid once for each level of the crew's best pirate.
    float xpMultiplier = 0;
    float fameMultiplier = 0;

    /// Nothing but the multipliers of the settings.
    static QuestRewards standard();
    bool hasAnyStoryReward() const;
};

/// "R::id::event07" gives 7; a text whose last piece does not begin with "event" gives 1.
int parseEventNumber(const std::string& eventReward);

} // namespace quest
