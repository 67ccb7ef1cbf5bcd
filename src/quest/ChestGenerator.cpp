/*
 * Draws items at levels near that of the quest, keeps the best and spreads them over the chests. A
 * draw may give nothing, so chests can stay empty even when there are no more than three.
 */
#include "quest/ChestGenerator.h"

#include "app/Shortcuts.h"
#include "pools/ItemPool.h"
#include "quest/Chest.h"

#include <algorithm>

namespace quest {

namespace {

constexpr std::size_t mostItemsPerQuest = 3;

std::vector<Shared<objects::Item>> drawBestItems(const pools::ItemPool& pool, int questLevel, int draws) {
    const float levelFactor = resources().getFloat("item-level-multplier");
    std::vector<Shared<objects::Item>> items;
    for (int i = 0; i < draws; ++i) {
        // The offset is drawn anew for each item, so the levels vary within a quest. With a factor
        // of 0.5, quest level 10 and offset 2, the pool is asked for level 6.
        const int offset = parseInt(resources().getValueOfBasedOn("chest-level", "quest-level", questLevel));
        if (const auto item = pool.getRandomItem(saturateToInt(levelFactor * float(questLevel + offset))))
            items.push_back(item);
    }
    std::ranges::stable_sort(items, std::greater(), &objects::Item::getLevel);
    items.resize(std::min(items.size(), mostItemsPerQuest));
    return items;
}

} // namespace

std::vector<Shared<Chest>> ChestGenerator::generateChests(const pools::ItemPool& pool, int questLevel,
                                                          int numberOfChests) {
    const auto items = drawBestItems(pool, questLevel, numberOfChests);
    std::vector<Shared<Chest>> chests;
    for (int i = 0; i < numberOfChests; ++i)
        chests.push_back(make<Chest>());

    // The copy points to the same chests, so shuffling it and filling its first entries puts the
    // items into random chests. Without the shuffle the empty chests would always be the last
    // ones.
    std::vector<Shared<Chest>> fillOrder = chests;
    if (items.size() < chests.size())
        for (int i = 1; i < numberOfChests; ++i)
            std::swap(fillOrder[i], fillOrder[randomBelow(i + 1)]);
    for (std::size_t i = 0; i < items.size(); ++i)
        fillOrder[i]->setItem(items[i]);
    return chests;
}

} // namespace quest
