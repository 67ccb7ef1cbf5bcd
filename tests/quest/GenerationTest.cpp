// What the catalogues and the generators make, and what a quest so made pays.

#include "engine/Files.h"
#include "engine/Platform.h"
#include "factories/EnemyFactory.h"
#include "hud/ProgressEvent.h"
#include "hud/windows/QuestWindow.h"
#include "pools/ItemPool.h"
#include "pools/ResourceManager.h"
#include "quest/Chest.h"
#include "quest/ChestGenerator.h"
#include "quest/Quest.h"
#include "quest/QuestListEntry.h"
#include "quest/ScenarioGenerator.h"
#include "support/QuestTest.h"

#include <filesystem>
#include <regex>
#include <set>

namespace {

using factories::EnemyFactory;

class GenerationTest : public QuestTest {
protected:
    /// The levels that many draws give from a catalogue with one sea enemy of each listed level.
    std::set<int> drawLevels(const std::vector<int>& catalogueLevels, int wantedLevel) {
        std::string xml = "<enemies>";
        for (int number = 0; const int level : catalogueLevels) {
            // The closing bracket is part of the string, so that it serves both the opening and
            // the closing tag.
            const std::string tag = "enemy" + toString(number++) + ">";
            xml += "<" + tag + "<filename>enemy00.png</filename><nameId>enemy00Name</nameId><type>sea</type><level>" +
                   toString(level) + "</level></" + tag;
        }
        EnemyFactory* const gamesOwn = EnemyFactory::s_instance;
        // Exchanged before assetPath() is called, which looks the file up in the package directory
        // of the moment.
        const std::string package = std::exchange(engine::platform().packageDirectory, game().getSaveDirectory());
        const std::filesystem::path file = engine::files::assetPath("enemies.xml");
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(engine::files::replace(file, xml + "</enemies>"));

        std::set<int> levels;
        {
            const EnemyFactory factory;
            // The catalogue has been read by now, so the real package can return and supply the
            // pictures of the enemies drawn below.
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
    // Wanting more than the catalogue has gives its lower levels: 5 from 3, 1, 2, 1 draws 1 and 2
    // but not 3. The top level is drawn only if nothing else above 0 is there, as with 0 and 4.
    // Level 0 is not drawn at all, so a catalogue of nothing else gives no enemy.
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
    // Of the six chests three are filled, and the other three stay empty.
    EXPECT_EQ(std::ranges::count_if(chests, &quest::Chest::isEmpty), 3);

    const quest::Quest quest(battles, chests, {});
    EXPECT_EQ(quest.getTotalEnemiesCount(), 12);
    std::vector<float> places;
    std::vector<Shared<quest::BattleScenario>> met;
    for (const auto& event : quest.getProgressEvents()) {
        places.push_back(event->getX());
        // A battle at sea and a landing are different kinds of event, so both are asked for their
        // scenario to get the full order.
        if (const auto battle = as<hud::BattleEvent>(event))
            met.push_back(battle->getScenario());
        else if (const auto landing = as<hud::IslandEvent>(event))
            met.push_back(landing->getScenario());
    }
    // Four battles and six chests would need ten places, but the strip has eight, 40 apart from 20
    // to 300. All four battles are met in their order, so chests are what gives way.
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
                // Shared pointers are compared by address, so one item lying in two chests would
                // enter the set once and leave it too small.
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
    // This is a copy, so its indices keep their meaning while the board's own list shrinks.
    const auto offers = board.getQuests();
    mainHud().attachQuestWindow();
    game().tap({240, 170});
    ASSERT_EQ(board.getSelectedQuest(), offers.at(2));
    // Removing an offer that is not selected must leave the selection alone, even though the
    // positions shift. Removing the selected one passes the selection to the offer that is left.
    board.removeQuest(offers[0]);
    EXPECT_EQ(board.getSelectedQuest(), offers[2]);
    board.removeQuest(offers[2]);
    EXPECT_EQ(board.getSelectedQuest(), offers[1]);
}

/// The shipped settings pay fame and experience by the same multiplier, so that they hide a mix-up of the two.
class UnequalMultipliersTest : public QuestTest {
protected:
    // The two differ from each other and from 1, so a swapped or forgotten multiplier shows in the
    // sums.
    static constexpr int xpMultiplier = 3;
    static constexpr int fameMultiplier = 7;

    /// A generated quest of level 1, made while settings with the two multipliers apart stand in for the game's own.
    void setUpQuest() {
        std::string settings = engine::files::readAsset("settings.xml").value();
        // Keeps the opening of the element as group 1 and replaces the text up to the next tag.
        // The group is written $01 because $1 followed by the value 3 would be read as group 13.
        for (const auto& [key, value] : {std::pair{"quest_reward_xp_multiplier", xpMultiplier},
                                         std::pair{"quest_reward_fame_multiplier", fameMultiplier}})
            settings = std::regex_replace(settings, std::regex(std::string("(name=\"") + key + "\">)[^<]*"),
                                          "$01" + toString(value));
        const std::filesystem::path edited = game().getSaveDirectory();
        std::filesystem::create_directories(edited / "assets");
        ASSERT_TRUE(engine::files::replace(edited / "assets/settings.xml", settings));
        // The manager reads both files from the same directory, so the unchanged integer settings
        // have to be copied along.
        ASSERT_TRUE(
            engine::files::replace(edited / "assets/integer.xml", engine::files::readAsset("integer.xml").value()));

        ResourceManager* const gamesOwn = ResourceManager::s_instance;
        const std::string package = std::exchange(engine::platform().packageDirectory, edited);
        {
            const ResourceManager editedSettings;
            // The edited directory holds nothing but the two settings files, so the real package
            // must be back before a quest is made.
            engine::platform().packageDirectory = package;
            // A pattern that matched nothing would leave the settings as they were without any
            // error, and this check catches that.
            EXPECT_EQ(resources().getFloat("quest_reward_fame_multiplier"), float(fameMultiplier));
            // Has to happen inside the block, since the edited multipliers are gone once it ends.
            island().setNextQuest(make<quest::QuestListEntry>("", 1, 0, Site::SEA, false));
        }
        ResourceManager::s_instance = gamesOwn;
    }

    /// The nearest text right of a label, on its line.
    std::string textBeside(const std::string& label) {
        const std::optional<replay::ScreenNode> caption = game().findText(label);
        std::optional<replay::ScreenNode> beside;
        // Two texts share a line if their middles differ by less than half the label's height, and
        // the leftmost one beyond the label's right edge wins. A label that is not on the screen
        // makes value() throw, so it is not mistaken for a label without a text beside it.
        for (const replay::ScreenNode& node : game().screen())
            if (node.kind == replay::Kind::Text && node.box.x >= caption.value().box.right() &&
                std::abs(node.box.center().y - caption->box.center().y) < caption->box.height / 2 &&
                (!beside || node.box.x < beside->box.x))
                beside = node;
        return beside ? beside->content : "";
    }
};

TEST_F(UnequalMultipliersTest, AWonQuestPaysAndShowsFameAndExperienceEachByItsOwnMultiplier) {
    setUpQuest();
    const Shared<creatures::Pirate> pirate = enlist(1).front();
    const int xpBefore = pirate->getXp();
    const int fameBefore = int(island().getFame());
    // So the crew earns each multiplier once.
    ASSERT_EQ(pirate->getLevel(), 1);

    mainHud().attachQuestRewardWindow(true);
    game().step();
    EXPECT_EQ(pirate->getXp() - xpBefore, xpMultiplier);
    EXPECT_EQ(int(island().getFame()) - fameBefore, fameMultiplier);
    EXPECT_EQ(textBeside(localized("questSummaryFame")), "+ " + toString(fameMultiplier));
    const auto screen = game().screen();
    // Whole contents are compared, so "+3" must stand alone in exactly one text. Experience is
    // written without the blank that the fame has after its sign.
    EXPECT_EQ(std::ranges::count(screen, "+" + toString(xpMultiplier), &replay::ScreenNode::content), 1);
}

TEST(QuestRewards, AnEventIsNamedByItsLastPiece) {
    EXPECT_EQ(quest::parseEventNumber("R::id::event07"), 7);
    EXPECT_EQ(quest::parseEventNumber("event"), 0);
    // The 3 stands in an earlier piece and does not count. A last piece that names no event gives
    // 1, while an event without a number gives 0.
    EXPECT_EQ(quest::parseEventNumber("event3::party"), 1);
}

} // namespace
