/*
 * Builds story quests from the entries of quests.xml. getQuest finds the entry by its id and
 * passes its battles, chests and rewards to the reader functions, which take enemies from
 * EnemyFactory and items from the caller's pool. The EnemyFactory instance must therefore exist
 * before a quest with battles is requested.
 */
#include "factories/QuestFactory.h"

#include "app/Shortcuts.h"
#include "factories/EnemyFactory.h"
#include "pools/ItemPool.h"
#include "quest/BattleScenario.h"
#include "quest/Chest.h"
#include "quest/Quest.h"
#include "util/Saveable.h"
#include "util/Xml.h"

using quest::BattleScenario;
using xml::readText;

namespace factories {

namespace {

// Sea is the fallback: any word other than "land" or "ship" ends up there.
BattleScenario::SCENARIO_TYPE readSite(const TiXmlElement* battle) {
    const std::string where = readText(battle, "where");
    if (where == "land")
        return BattleScenario::LAND;
    return where == "ship" ? BattleScenario::SHIP : BattleScenario::SEA;
}

// Enemy ids that EnemyFactory does not know are dropped, and a battle left without enemies is
// skipped. A quest that lists three battles can thus end up with two.
std::vector<Shared<BattleScenario>> readBattles(const TiXmlElement* list) {
    std::vector<Shared<BattleScenario>> battles;
    for (const TiXmlElement* battle : xml::children(list)) {
        EnemyFactory::Enemies enemies;
        for (const TiXmlElement* id : xml::children(xml::child(battle, "enemies")))
            if (const auto enemy = EnemyFactory::s_instance->getEnemy(Saveable::getValueStr(id)))
                enemies.push_back(enemy);
        if (!enemies.empty())
            battles.push_back(make<BattleScenario>(readSite(battle), std::move(enemies)));
    }
    return battles;
}

// Makes one chest for each entry, in the order of the XML.
std::vector<Shared<quest::Chest>> readChests(const TiXmlElement* list, const pools::ItemPool& itemPool) {
    std::vector<Shared<quest::Chest>> chests;
    for (const TiXmlElement* chest : xml::children(list))
        chests.push_back(make<quest::Chest>(itemPool.getItem(readText(chest, "item"))));
    return chests;
}

// Starts from the standard rewards and then replaces the fields below without a condition. Only
// fields that are not named here keep their standard value.
quest::QuestRewards readRewards(const TiXmlElement* element) {
    auto rewards = quest::QuestRewards::standard();
    rewards.ship = readText(element, "ship");
    rewards.building = readText(element, "building");
    rewards.building2 = readText(element, "building2");
    rewards.decoration = readText(element, "decoration");
    rewards.event = readText(element, "event");
    rewards.item = readText(element, "item");
    rewards.gold = parseInt(readText(element, "gold"));
    return rewards;
}

} // namespace

QuestFactory::QuestFactory() : Singleton(this), catalogue(ResourceManager::getTinyXML("quests.xml")) {}

QuestFactory::~QuestFactory() = default;

// If two entries share an id, the first one wins. The result points into the catalogue and is null
// when nothing matches.
const TiXmlElement* QuestFactory::findQuestElement(const std::string& id) const {
    for (const TiXmlElement* element : xml::children(xml::root(catalogue.get())))
        if (readText(element, "id") == id)
            return element;
    return nullptr;
}

std::string QuestFactory::getQuestName(const std::string& id) const {
    const TiXmlElement* element = findQuestElement(id);
    return element ? localized(readText(element, "nameId")) : "";
}

Shared<quest::Quest> QuestFactory::getQuest(const std::string& id, const Shared<pools::ItemPool>& itemPool) const {
    const TiXmlElement* element = findQuestElement(id);
    // Stops before the pool is dereferenced, so an unknown id makes no enemies or items.
    if (!element)
        return {};
    const auto battles = readBattles(xml::child(element, "battles"));
    const auto chests = readChests(xml::child(element, "chests"), *itemPool);
    return make<quest::Quest>(battles, chests, readRewards(xml::child(element, "rewards")));
}

} // namespace factories
