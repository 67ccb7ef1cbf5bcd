// The formation map and the battles, without a voyage around them.

#include "battle/BattleScene.h"
#include "engine/Director.h"
#include "factories/EnemyFactory.h"
#include "hud/windows/tacticsMap/TacticsGridSquare.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "pools/ItemPool.h"
#include "quest/QuestGenerator.h"
#include "quest/ScenarioGenerator.h"
#include "support/QuestTest.h"

namespace {

using quest::BattleScenario;

// Sets up battles in two ways: through the tactics map, where pirates are placed and the fight
// button is tapped, or straight through switchToBattleScene with rows filled by hand.
class BattleTest : public QuestTest {
protected:
    static Shared<BattleScenario> battleAgainst(int enemies, Site site = Site::SHIP) {
        return quest::ScenarioGenerator::generateBattleScenario(site, 1, enemies);
    }

    // Tries item_weapon00 to item_weapon99 and returns the first that exists and is not melee, so
    // the tests depend on no particular weapon number.
    static Shared<objects::Item> rangedWeapon() {
        for (int number = 0; number < 100; ++number)
            if (const auto item = hub().getItemPool()->getItem("item_weapon" + toTwoDigits(number));
                item && !item->isMelee())
                return item;
        throw replay::Failure("there is no ranged weapon");
    }

    /// The pirates' numbers from the front, like "14/2/3".
    static std::string formation() {
        // Only the last character of a type id is written, so pirates 03 and 13 would look alike.
        // Free squares are skipped, and an empty row still gets its slash: "41/23/" has nobody in
        // the third row.
        std::string text;
        for (const auto& row : mainHud().getTacticsMap()->getGrid()) {
            for (const auto& square : row)
                if (!square->isFree())
                    text += square->getPirate()->getTypeId().back();
            text += '/';
        }
        // Drops the slash after the last row. The grid must have at least one row, or there would
        // be nothing to pop.
        text.pop_back();
        return text;
    }

    // Turns a row and column of the map into the screen point to tap or drag, by adding fixed
    // offsets to the tile's own coordinate.
    static engine::Vec2 square(int row, int column) {
        return engine::Vec2{19, 70} + hud::TacticsMap::getTileCoord(row, column, true) + engine::Vec2{17, 14};
    }

    /// In the longest steps that the engine takes.
    static bool fightToTheEnd() {
        // At 0.1 seconds a step this allows 2000 seconds of battle. Running out returns false, so
        // that a fight without end fails the test instead of hanging it.
        constexpr int mostSteps = 20000;
        for (int step = 0; step < mostSteps && hub().isInBattle(); ++step)
            engine::director().update(0.1f);
        return !hub().isInBattle();
    }
};

TEST_F(BattleTest, DraggingSwapsPiratesClosesGapsAndRedealsTheEnemies) {
    enlist(4);
    const auto battle = battleAgainst(3);
    mainHud().attachTacticsMap(battle);
    ASSERT_EQ(formation(), "14/2/3");

    // Dropping on a taken square swaps the two: 1 goes to the third row and 3 comes to the front.
    game().drag(square(0, 0), square(2, 0));
    EXPECT_EQ(formation(), "34/2/1");
    // A tap without a drag moves nobody.
    game().tap(square(1, 0));
    EXPECT_EQ(formation(), "34/2/1");
    // Pirate 3 goes to a free square behind 2, and 4 moves up into the gap he leaves.
    game().drag(square(0, 0), square(1, 1));
    EXPECT_EQ(formation(), "4/23/1");
    // Pirate 1 joins the front row and leaves the third one empty.
    game().drag(square(2, 0), square(0, 1));
    EXPECT_EQ(formation(), "41/23/");
    // The enemies follow the rows that the pirates still hold: two of the three now stand in front
    // and none in the third row.
    EXPECT_EQ(battle->getEnemies()[0].size(), 2u);
    EXPECT_TRUE(battle->getEnemies()[2].empty());

    // Opening and cancelling the equipment window must leave the formation as it was.
    tapLabel("equipmentButton");
    game().tapPicture(replay::cancelButton);
    EXPECT_EQ(formation(), "41/23/");
    tapFight();
    // The battle takes over the places from the map: pirate 3 is second in the middle row, as in
    // "41/23/".
    EXPECT_EQ(hub().getBattleScene()->getPirateLines()[1].at(1)->getTypeId(), "R::id::pirate03");
}

TEST_F(BattleTest, AMinuteWithoutATouchStartsTheFight) {
    enlist(1);
    mainHud().attachTacticsMap(battleAgainst(1));
    game().wait(30);
    // The tap comes after 30 seconds and starts the count again. 59 seconds later the map has been
    // open for 89, yet no fight has begun; 2 more make 61 since the touch.
    game().tap({60, 100});
    game().wait(59);
    EXPECT_FALSE(hub().isInBattle());
    game().wait(2);
    EXPECT_TRUE(hub().isInBattle());
}

TEST_F(BattleTest, SurvivorsKeepTheirWoundsAndPlacesForTheNextBattle) {
    const Crew crew = enlist(4);
    for (const auto& pirate : crew)
        setStrength(*pirate, 1000, 10);
    // Has to follow the loop above, which would otherwise give the first pirate his strength back.
    makeFeeble(*crew[0]);
    const auto battle = battleAgainst(3);
    for (const auto& enemy : battle->getEnemies()[0])
        setStrength(*enemy, 60, 20);
    mainHud().attachTacticsMap(battle);
    tapFight();
    ASSERT_TRUE(fightToTheEnd());

    EXPECT_FALSE(crew[0]->isAlive());
    EXPECT_TRUE(crew[1]->isAlive());
    EXPECT_LT(crew[1]->getHealth(), 1000);
    mainHud().attachTacticsMap(battleAgainst(1));
    // The dead pirate's place is closed up: "14/2/3" becomes "4/2/3", and the others stay in their
    // rows.
    EXPECT_EQ(formation(), "4/2/3");
}

TEST_F(BattleTest, APirateWithoutAPlaceSitsTheBattleOutUnharmed) {
    // One pirate more than the map finds places for. The last one enlisted is left over.
    const Crew crew = enlist(13);
    for (const auto& pirate : crew)
        makeFeeble(*pirate);
    const auto battle = battleAgainst(1);
    makeInvincible(*battle->getLastEnemy());
    mainHud().attachTacticsMap(battle);
    tapFight();
    ASSERT_TRUE(fightToTheEnd());

    EXPECT_FALSE(hub().getBattleScene()->isFightWon());
    // Everyone who was placed is feeble and falls to the invincible enemy, so the only one alive
    // is he who never fought, with his single point of health untouched.
    EXPECT_EQ(hub().getAliveMissionTeam(), Crew{crew.back()});
    EXPECT_EQ(crew.back()->getHealth(), 1);
}

TEST_F(BattleTest, ABattleWithNobodyPlacedIsLost) {
    enlist(1);
    // The layout asks for a pirate who is not in the crew, so the one who is enlisted gets no
    // square.
    hub().setCurrentQuestPirateLayoutHint({{"R::id::pirate09"}});
    mainHud().attachTacticsMap(battleAgainst(2));
    tapFight();
    ASSERT_TRUE(fightToTheEnd());
    EXPECT_FALSE(hub().getBattleScene()->isFightWon());
}

TEST_F(BattleTest, TheSecondPirateShootsOnlyWithARangedWeapon) {
    for (const bool ranged : {false, true}) {
        const Crew crew = enlist(2);
        // The front pirate can take blows but deals none, while the one behind him would fell any
        // enemy here with one hit. Whether the first survives therefore shows whether the second
        // could shoot.
        setStrength(*crew[0], 60, 0);
        setStrength(*crew[1], 1, 5000);
        if (ranged)
            crew[1]->placeItem(rangedWeapon());
        const auto battle = battleAgainst(2);
        for (const auto& enemy : battle->getEnemies()[0])
            setStrength(*enemy, 1000, 3);
        // Both stand in one row, in crew order. The tactics map is passed over, so its own placing
        // cannot interfere.
        battle->getPirates()[0] = crew;
        hub().switchToBattleScene(battle);
        ASSERT_TRUE(fightToTheEnd());
        EXPECT_EQ(crew[0]->isAlive(), ranged);
    }
}

TEST_F(BattleTest, EnemiesOfEverySizeStandLevelWithThePirateWhomTheyFace) {
    for (const char* id : {"R::id::enemy00", "R::id::enemy12"}) {
        const auto enemy = factories::EnemyFactory::s_instance->getEnemy(id);
        const auto battle = make<BattleScenario>(Site::SHIP, std::vector{enemy});
        // The pirate must outlast the enemy, whatever its strength, for the fight to end.
        makeInvincible(*enlist(1)[0]);
        mainHud().attachTacticsMap(battle);
        tapFight();
        const engine::Rect pirate = hub().getBattleScene()->getPirateLines()[0].at(0)->getNode()->getBounds();
        const engine::Rect foe = enemy->getNode()->getBounds();
        // Feet on the same line, and the enemy's left edge at the pirate's right edge, whatever
        // the size of the enemy's picture.
        EXPECT_NEAR(foe.bottom(), pirate.bottom(), 3) << id;
        EXPECT_NEAR(foe.x, pirate.x + pirate.width, 5) << id;
        // The battle is fought out before the next pass sets up another.
        ASSERT_TRUE(fightToTheEnd());
    }
}

TEST_F(BattleTest, TheRearmostPlaceIsInViewOnANarrowScreen) {
    options.size = {1024, 768};
    // The new size takes effect only with a fresh start of the game.
    relaunch();
    constexpr float halfAPirate = 11;
    // The position is a centre, so half a pirate's width is taken off before comparing with the
    // left edge of the view.
    EXPECT_GE(BattleScene::getMapPos(2, 3, false).x - halfAPirate, visibleArea().x);
}

TEST_F(BattleTest, AThousandGeneratedBattlesEachComeToAnEnd) {
    const auto weapon = rangedWeapon();
    int wins = 0;
    for (int number = 0; number < 1000; ++number) {
        // Levels run from 1 to 12 and then start again.
        const int level = 1 + number % 12;
        const int enemies = 1 + randomBelow(quest::QuestGenerator::calculateNumberOfEnemiesPerQuest(level));
        const auto battle = quest::ScenarioGenerator::generateBattleScenario(sites[randomBelow(3)], level, enemies);
        // The row is emptied before the enemies are dealt out. Pushing into row 0 while looping
        // over it could invalidate the loop's iterators.
        for (const auto& enemy : std::exchange(battle->getEnemies()[0], {}))
            battle->getEnemies()[randomBelow(3)].push_back(enemy);
        for (const auto& pirate : enlist(1 + randomBelow(6))) {
            // Both ranges grow with the level: at level 12, health is 10 to 309 and power 0 to
            // 239.
            setStrength(*pirate, 10 + randomBelow(25 * level), randomBelow(20 * level));
            if (randomBelow(2) == 0)
                pirate->placeItem(weapon);
            battle->getPirates()[randomBelow(3)].push_back(pirate);
        }
        hub().switchToBattleScene(battle);
        ASSERT_TRUE(fightToTheEnd()) << "battle " << number;
        wins += hub().getBattleScene()->isFightWon();
    }
    // Both outcomes must occur, otherwise the random strengths would be testing only one kind of
    // ending.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 1000);
}

TEST_F(BattleTest, ASecondJumpReplacesTheFirst) {
    const auto enemy = battleAgainst(1)->getLastEnemy();
    mainHud().attachChild(enemy);
    enemy->jumpTo(300, 100, 0.2f, 0.1f);
    enemy->jumpTo(200, 150, 0.2f, 0);
    // Long enough for either jump to finish. Had the first gone on, the enemy would not rest
    // exactly on the second target.
    game().wait(0.5);
    EXPECT_NEAR((enemy->getNode()->getPosition() - engine::Vec2{200, 150}).length(), 0, 0.01);
}

} // namespace
