// The rules that the data files must keep for the campaign to be whole; docs/content.md lists them.
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "event/Event.h"
#include "factories/EnemyFactory.h"
#include "factories/QuestFactory.h"
#include "factories/ShipFactory.h"
#include "factories/StorySequences.h"
#include "hud/MainHUD.h"
#include "hud/windows/BuildMenu.h"
#include "island/GameScene.h"
#include "pools/EventPool.h"
#include "quest/Chest.h"
#include "quest/ChestGenerator.h"
#include "quest/Quest.h"
#include "quest/QuestGenerator.h"
#include "structures/Building.h"
#include "structures/Plant.h"
#include "structures/building/House.h"
#include "support/NewGameTest.h"
#include "util/Xml.h"

#include <map>
#include <set>

namespace {

using hud::windows::BuildMenu;
using Ids = std::multiset<std::string>;

/// Enough to meet every entry of a weighted table.
constexpr int draws = 300;

class CatalogueTest : public NewGameTest {
protected:
    /// The narrowest screen has the fewest places on the voyage strip.
    CatalogueTest() { options.size = {1024, 768}; }

    // Story quests count from 1, and their ids have no leading zero, unlike those of ships and
    // events.
    static Shared<quest::Quest> storyQuest(int number) {
        return factories::QuestFactory::s_instance->getQuest("R::id::quest" + toString(number), hub().getItemPool());
    }

    // The quest levels met in 300 draws for each pirate level. There is one pirate level more than
    // "pirate_level" has entries: nine entries give the levels 1 to 10.
    static std::set<int> offerLevels() {
        const auto highestPirateLevel = 1 + std::ssize(resources().getIntegerArray("pirate_level"));
        std::set<int> levels;
        for (int pirateLevel = 1; pirateLevel <= highestPirateLevel; ++pirateLevel)
            for (int draw = 0; draw < draws; ++draw)
                levels.insert(quest::QuestGenerator::calculateQuestLevel(pirateLevel));
        return levels;
    }

    static BuildMenu::Entries pieces() {
        BuildMenu::Entries all;
        for (int page = 0; page < BuildMenu::pageCount; ++page)
            std::ranges::copy(mainHud().getBuildMenu()->getEntries(BuildMenu::Page(page)), std::back_inserter(all));
        return all;
    }
};

/// Each choice is a list of merits, of which more is better. None may be matched in all of them by another.
void expectEachIsBestAtSomething(const std::map<std::string, std::vector<double>>& choices) {
    // A single choice has no rival and would pass without being compared.
    EXPECT_GT(choices.size(), 1u);
    // A rival that is at least as good in every merit fails the choice, so two equal lists fail
    // each other. {-100, 5} and {-120, 7} both pass: one is cheaper, the other gives more. The
    // lists must have the same length and order, as lists of different length never count as equal
    // and would pass unseen.
    for (const auto& [name, merits] : choices)
        for (const auto& [rival, rivalMerits] : choices)
            EXPECT_TRUE(name == rival || !std::ranges::equal(rivalMerits, merits, std::greater_equal()))
                << "nobody would choose " << name << " over " << rival;
}

} // namespace

// Compares two multisets of ids: all that the catalogues hold, once each, and all that a player
// receives, from the start or from a story quest. A gift that is missing, doubled or unknown makes
// them differ.
TEST_F(CatalogueTest, EveryPieceShipAndEventIsGivenExactlyOnce) {
    Ids wanted;
    for (const auto& piece : pieces())
        wanted.insert(piece->getId());
    // Ships count from 0, events from 1, and both loops stop at the first number that is not
    // known.
    for (int number = 0; factories::ShipFactory().createShip("R::id::ship" + toTwoDigits(number)); ++number)
        wanted.insert("R::id::ship" + toTwoDigits(number));
    for (int number = 1; pools::EventPool::isKnown(number); ++number)
        wanted.insert("R::id::event" + toTwoDigits(number));
    // Pieces, ships and events. A gap in the numbering would end a loop early and shorten both the
    // list and the test, which this total brings to light. It has to be raised along with the
    // catalogues.
    EXPECT_EQ(wanted.size(), 28u + 8 + 10);

    // What a new game starts with: the ship, the pieces already on offer and the events already
    // running.
    Ids given{island().getShipType()};
    for (const std::string& id : mainHud().getBuildMenu()->getAvailableIDs())
        given.insert(id);
    for (const auto& event : mainHud().getActiveEvents())
        given.insert("R::id::event" + toTwoDigits(event->getId()));
    for (int number = 1; number <= factories::fameSequenceCount; ++number) {
        const quest::QuestRewards rewards = storyQuest(number)->getQuestRewards();
        given.insert({rewards.ship, rewards.building, rewards.building2, rewards.decoration, rewards.event});
    }
    // Removes all the blanks at once, left by quests that lack some kind of reward.
    given.erase("");
    EXPECT_EQ(given, wanted);
}

TEST_F(CatalogueTest, EveryPieceShipAndEventHasAReasonToBeChosen) {
    std::map<std::string, std::vector<double>> buildings, houses, decorations, events;
    for (const auto& piece : pieces()) {
        // Negated, so that more is better here as in every other merit.
        const double cheapness = -piece->getPrice();
        if (const auto plant = as<structures::Plant>(piece))
            decorations[piece->getId()] = {cheapness, double(plant->getAdditionalAttraction())};
        if (const auto building = as<structures::Building>(piece)) {
            // The average gain of one visit: 2 points with a chance of one in 4 count as 0.5. A
            // chance of 1 or less counts as no gain.
            const auto mean = [](int gain, int oneIn) { return oneIn > 1 ? double(gain) / oneIn : 0; };
            // Houses are known by the "House" in their id and are compared only with each other.
            const auto& visit = building->getAttributes();
            (piece->getId().find("House") == std::string::npos ? buildings : houses)[piece->getId()] = {
                cheapness,
                double(visit.gold),
                double(visit.fame),
                double(visit.xp),
                mean(visit.stamina, visit.staminaChance),
                mean(visit.power, visit.powerChance),
                mean(visit.dexterity, visit.dexterityChance),
                mean(visit.luck, visit.luckChance),
                mean(visit.sailing, visit.sailingChance)};
        }
    }
    for (int number = 1; pools::EventPool::isKnown(number); ++number) {
        const auto event = pools::EventPool::getEvent(number);
        auto& merits = events[event->getName()];
        // The cost goes in negated behind the stats, for the same reason as the price above.
        merits.assign(event->getStats().begin(), event->getStats().end());
        merits.push_back(-event->getCost());
    }
    for (const auto& choices : {buildings, houses, decorations, events})
        expectEachIsBestAtSomething(choices);

    // A new ship replaces the old one unasked.
    int seats = island().getShip()->getSeats();
    // Goes through the quests in their order, so each ship is held against the one before it.
    // Quests that give no ship yield null here and are passed over.
    for (int number = 1; number <= factories::fameSequenceCount; ++number)
        if (const auto ship = factories::ShipFactory().createShip(storyQuest(number)->getQuestRewards().ship)) {
            EXPECT_GT(ship->getSeats(), seats) << ship->getType();
            seats = ship->getSeats();
        }
    // By now the seats of the last ship given, whose full crew must find room on the pirates' side
    // of a battle.
    EXPECT_LE(seats, quest::BattleScenario::NUM_BATTLE_ROWS * quest::BattleScenario::NUM_PIRATE_COLUMNS);
}

TEST_F(CatalogueTest, EveryItemCanBeFoundBeforeTheLastQuest) {
    // The default weapon counts as found from the start.
    std::set<std::string> found{objects::Item::defaultWeaponId};
    for (const int level : offerLevels())
        for (int draw = 0; draw < draws; ++draw)
            found.insert(
                quest::ChestGenerator::generateChests(*hub().getItemPool(), level, 1)[0]->getItem()->getItemId());
    // Stops short of the last quest, whose rewards would come too late to be used in another.
    for (int number = 1; number < factories::fameSequenceCount; ++number) {
        const quest::QuestRewards rewards = storyQuest(number)->getQuestRewards();
        found.insert(rewards.item);
        found.insert(rewards.itemIds.begin(), rewards.itemIds.end());
    }

    const auto catalogue = ResourceManager::getTinyXML("items.xml");
    // The tag of each entry is the id of the item.
    for (const TiXmlElement* item : xml::children(xml::root(catalogue.get())))
        EXPECT_TRUE(found.contains(item->ValueStr())) << item->ValueStr();
}

TEST_F(CatalogueTest, EachKindOfEnemyCoversEveryLevelOfOffer) {
    const auto& enemies = *factories::EnemyFactory::s_instance;
    // Asks for one enemy of each kind at each level. An empty answer makes at(0) throw, which
    // fails the test as well.
    for (const int level : offerLevels())
        for (const auto& band : {enemies.getRandomSeaEnemies(1, level), enemies.getRandomLandEnemies(1, level),
                                 enemies.getRandomHumanEnemies(1, level)})
            EXPECT_EQ(band.at(0)->getLevel(), level) << band.at(0)->getName();
}

TEST_F(CatalogueTest, EveryStoryQuestHasABattleAndEveryQuestFitsTheStrip) {
    const auto catalogue = ResourceManager::getTinyXML("quests.xml");
    const auto entries = xml::children(xml::root(catalogue.get()));
    ASSERT_EQ(std::ssize(entries), factories::fameSequenceCount);
    // The entries have to stand in the order of the quests, as the first is compared with quest 1
    // and so on.
    for (int number = 1; const TiXmlElement* entry : entries) {
        SCOPED_TRACE(number);
        const auto battles = xml::children(xml::child(entry, "battles"));
        std::size_t enemies = 0;
        for (const TiXmlElement* battle : battles)
            enemies += xml::children(xml::child(battle, "enemies")).size();
        // Moves on to the next number only after the trace has recorded this one.
        const auto quest = storyQuest(number++);
        EXPECT_GT(enemies, 0u);
        // The enemies counted in the file must all arrive in the quest that the factory builds
        // from it.
        EXPECT_EQ(std::size_t(quest->getTotalEnemiesCount()), enemies);
        EXPECT_EQ(quest->getProgressEvents().size(),
                  battles.size() + xml::children(xml::child(entry, "chests")).size());
    }
    // The two limits are added, since one quest may reach both: 4 battles and 3 chests just fit, 5
    // and 3 do not.
    EXPECT_LE(resources().getInteger("max-quest-battles") + resources().getInteger("max-quest-chests"), 7);
}

TEST_F(CatalogueTest, FameLevelsRiseToAtMostFourDigits) {
    const std::vector<int> levels = resources().getIntegerArray("fame_level");
    // One entry more than there are story quests. The next check looks for a neighbouring pair
    // that does not rise, so 200 followed by 200 fails too.
    ASSERT_EQ(std::ssize(levels), factories::fameSequenceCount + 1);
    EXPECT_EQ(std::ranges::adjacent_find(levels, std::greater_equal()), levels.end());
    EXPECT_LE(levels.back(), 9999);
}

TEST_F(CatalogueTest, APlayerWhoHasNeitherGoldNorAHouseCanEarnOne) {
    // The gift for low funds comes only once.
    game().console("cha-ching 0");
    dismissStory();
    // The house is still asked for its index and its price after it has left the island, so this
    // pointer is needed to the end of the test.
    const auto house = island().getAlterEgo()->getHome();
    house->onDelete();
    island().removeBuilding(house);
    island().clearCell(house->getIndex());
    // Empties the purse again, now that the gift has been paid out. The two assertions below make
    // sure that the wait really starts without a home and without gold.
    game().console("cha-ching 0");
    ASSERT_FALSE(island().getAlterEgo()->hasHome());
    ASSERT_EQ(island().getMoney(), 0);

    constexpr double patienceSeconds = 5 * 60;
    // Lets the game run in steps of 10 seconds until the gold would pay for the house that was
    // lost, and gives up after 300 seconds.
    for (double waited = 0; island().getMoney() < house->getPrice(); waited += 10) {
        ASSERT_LT(waited, patienceSeconds) << "gold: " << island().getMoney();
        game().wait(10);
        dismissStory();
    }
}
