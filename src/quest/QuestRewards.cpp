/*
 * Fills in default rewards, tests for story unlocks and reads the number out of an event id.
 */
#include "quest/QuestRewards.h"

#include "app/Shortcuts.h"

namespace quest {

QuestRewards QuestRewards::standard() {
    QuestRewards rewards;
    rewards.xpMultiplier = resources().getFloat("quest_reward_xp_multiplier");
    rewards.fameMultiplier = resources().getFloat("quest_reward_fame_multiplier");
    return rewards;
}

// Gold, itemIds and the multipliers do not count, so the result of standard() gives false.
bool QuestRewards::hasAnyStoryReward() const {
    return !(ship.empty() && building.empty() && building2.empty() && decoration.empty() && event.empty() &&
             item.empty());
}

int parseEventNumber(const std::string& eventReward) {
    constexpr std::string_view prefix = "event";
    // Without a colon the whole text is the last piece, so "event12" gives 12.
    const std::size_t colon = eventReward.rfind(':');
    const std::string last = colon == std::string::npos ? eventReward : eventReward.substr(colon + 1);
    return last.starts_with(prefix) ? parseInt(last.substr(prefix.size())) : 1;
}

} // namespace quest
