// What the catalogues and the generators make.

#include "engine/Files.h"
#include "engine/Platform.h"
#include "factories/EnemyFactory.h"
#include "hud/ProgressEvent.h"
#include "hud/windows/QuestWindow.h"
#include "pools/ItemPool.h"
#include "quest/Chest.h"
#include "quest/ChestGenerator.h"
#include "quest/Quest.h"
#include "quest/QuestListEntry.h"
#include "quest/ScenarioGenerator.h"
#include "support/QuestTest.h"

#include <filesystem>
#include <set>

namespace {

using factories::EnemyFactory;

class GenerationTest : public QuestTest {
protected:
    /// The levels that many draws give from a catalogue with one sea enemy of each listed level.
    std::set<int> drawLevels(const std::vector<int>& catalogueLevels, int wantedLevel) {
        std::string xml = "<enemies>";
        for (int number = 0; const int level : catalogueLevels) {
            const std::string tag = "enemy" + toString(number++) + ">";
            xml += "<" + tag + "<filename>enemy00.png</filename><nameId>enemy00Name</nameId><type>sea</type><level>" +
                   toString(level) + "</level></" + tag;
        }
        EnemyFactory* const gamesOwn = EnemyFactory::s_instance;
        const std::string package = std::exchange(engine::platform().packageDirectory, game().getSaveDirectory());
        const std::filesystem::path file = engine::files::assetPath("enemies.xml");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(engine::files::replace(file, xml + "</enemies>"));

        std::set<int> levels;
        {
            const EnemyFactory factory;
            engine::platform().packageDirectory = package;
            for (int draw = 0; draw < 100; ++draw)
                for (const auto& enemy : factory.getRandomSeaEnemies(1, wantedLevel))
                    levels.insert(enemy->getLevel());
        }
        EnemyFactory::s_instance = gamesOwn;
        return levels;
    }
};

TEST_F(GenerationTest, EnemiesAreOfTheWantedLevelOrElseOfWhatTheCatalogueHas) {
    const struct {
        std::vector<int> catalogue;
        int wanted;
        std::set<int> drawn;
    } cases[] = {
        {{3, 1, 2, 1}, 2, {2}}, {{3, 1, 2, 1}, 0, {1}}, {{3, 1, 2, 1}, 5, {1, 2}},
        {{4, 2}, 5, {2}},       {{0, 4}, 5, {4}},       {{0}, 1, {}},
    };
    for (const auto& [catalogue, wanted, drawn] : cases)
        EXPECT_EQ(drawLevels(catalogue, wanted), drawn) << testing::PrintToString(catalogue) << " at " << wanted;
}

TEST_F(GenerationTest, BattlesShareTheEnemiesAndComeBeforeChestsOnACrowdedStrip) {
    const auto battles = quest::ScenarioGenerator::generateBattleScenarios(4, 9, Site::LAND, 2);
    const auto chests = quest::ChestGenerator::generateChests(*hub().getItemPool(), 2, 6);
    EXPECT_EQ(battles.back()->getType(), Site::LAND);
    EXPECT_EQ(std::ranges::count_if(chests, &quest::Chest::isEmpty), 3);

    const quest::Quest quest(battles, chests, {});
    EXPECT_EQ(quest.getTotalEnemiesCount(), 12);
    std::vector<float> places;
    std::vector<Shared<quest::BattleScenario>> met;
    for (const auto& event : quest.getProgressEvents()) {
        places.push_back(event->getX());
        if (const auto battle = as<hud::BattleEvent>(event))
            met.push_back(battle->getScenario());
        else if (const auto landing = as<hud::IslandEvent>(event))
            met.push_back(landing->getScenario());
    }
    EXPECT_EQ(places, (std::vector<float>{20, 60, 100, 140, 180, 220, 260, 300}));
    EXPECT_EQ(met, battles);
}

TEST_F(GenerationTest, ThreeItemsLieEachInAChestOfItsOwnAndAnyChestMayHoldOne) {
    constexpr int chestCount = 5;
    constexpr int quests = 100;
    std::vector<int> timesFilled(chestCount);
    for (int quest = 0; quest < quests; ++quest) {
        const auto chests = quest::ChestGenerator::generateChests(*hub().getItemPool(), 2, chestCount);
        ASSERT_EQ(chests.size(), std::size_t(chestCount));
        std::set<Shared<objects::Item>> items;
        for (int place = 0; place < chestCount; ++place)
            if (!chests[place]->isEmpty()) {
                items.insert(chests[place]->getItem());
                ++timesFilled[place];
            }
        EXPECT_EQ(items.size(), 3u);
    }
    // A chest is empty in two quests of five: by chance it would stay empty in all of them once in 10^39 runs.
    for (int place = 0; place < chestCount; ++place)
        EXPECT_GT(timesFilled[place], 0) << "chest " << place;
}

TEST_F(GenerationTest, RemovingAnOfferLeavesExactlyOneSelected) {
    hud::windows::QuestWindow& board = *mainHud().getQuestWindow();
    const auto offers = board.getQuests();
    mainHud().attachQuestWindow();
    game().tap({240, 170});
    ASSERT_EQ(board.getSelectedQuest(), offers.at(2));
    board.removeQuest(offers[0]);
    EXPECT_EQ(board.getSelectedQuest(), offers[2]);
    board.removeQuest(offers[2]);
    EXPECT_EQ(board.getSelectedQuest(), offers[1]);
}

TEST(QuestRewards, AnEventIsNamedByItsLastPiece) {
    EXPECT_EQ(quest::parseEventNumber("R::id::event07"), 7);
    EXPECT_EQ(quest::parseEventNumber("event"), 0);
    EXPECT_EQ(quest::parseEventNumber("event3::party"), 1);
}

} // namespace
