/*
 * Drives a running island scene through touches, wheel turns, direct calls and elapsed game time,
 * and reads the outcome back from the scene, the HUD and the hub. Camera tests compare map
 * coordinates taken by under() before and after a gesture. Lifetime tests hold Weak pointers,
 * which expire once the game has let go of its own references. Where a test needs an undisturbed
 * scene, it first stops what would move by itself, such as the calendar or the following camera.
 */
#include "controller/RandomEvents.h"
#include "controller/RoundTimer.h"
#include "creatures/Seagull.h"
#include "creatures/Ship.h"
#include "hud/DetailBar.h"
#include "hud/MainHUD.h"
#include "saves/GameSave.h"
#include "saves/SaveAndLoad.h"
#include "structures/building/House.h"
#include "support/VillageTest.h"

namespace {

class Island : public VillageTest {
protected:
    static engine::Vec2 under(engine::Vec2 screenPoint) { return island().convertScreenToMap(screenPoint); }

    /// A seagull that hangs in the middle of the screen.
    static Shared<Seagull> releaseSeagull() {
        const auto seagull = island().add<Seagull>();
        // The small offset lets a tap at screenCenter land inside the seagull instead of on its
        // edge.
        seagull->setPosition(under(screenCenter) - engine::Vec2{5, 5});
        island().registerTouchArea(seagull);
        return seagull;
    }
};

TEST_F(Island, FollowsADragAndZoomsAboutAPinch) {
    lookAt({0, 900});
    game().drag({200, 150}, {260, 110});
    // With (0, 900) at the middle of a 480 by 320 screen, the map point under (200, 150) is (0 -
    // 40, 900 - 10) = (-40, 890). After the drag it must lie under the finger's new place.
    EXPECT_LT((under({260, 110}) - engine::Vec2{-40, 890}).length(), 0.1f);

    const engine::Vec2 fingers{220, 170};
    const engine::Vec2 pinched = under(fingers);
    game().pinch(fingers, 100, 300);
    // The fingers' distance triples, yet the scale stops at 2. The pinch from 400 to 10 below
    // likewise stops at 0.5, so both ends of the zoom range are met.
    EXPECT_FLOAT_EQ(island().getScale(), 2);
    EXPECT_LT((under(fingers) - pinched).length(), 0.1f);
    EXPECT_FALSE(BosunvaleActivity::mapAntiAliased);

    game().pinch(fingers, 400, 10);
    EXPECT_FLOAT_EQ(island().getScale(), 0.5f);
    EXPECT_TRUE(BosunvaleActivity::mapAntiAliased);
}

TEST_F(Island, TheWheelZoomsTheIslandAroundThePointer) {
    // A camera that follows something would shift the map between the two measurements.
    island().stopFollowing();
    constexpr engine::Vec2 pointer{300, 150};
    const engine::Vec2 before = island().convertScreenToMap(pointer);
    const float zoom = island().getScale();
    game().wheel(pointer, 2);
    EXPECT_GT(island().getScale(), zoom);
    EXPECT_LT((engine::Vec2(island().convertScreenToMap(pointer)) - before).length(), 0.01);
    game().wheel(pointer, -2);
    EXPECT_FLOAT_EQ(island().getScale(), zoom);
}

TEST_F(Island, ATapShowsWhatIsPaintedUnderTheFingerAtAnyZoom) {
    const auto fire = build(structures::Building::campfireId, {10, 3});
    const auto plant = build(bush, {10, 6});
    const engine::Vec2 skyAboveFire = engine::Vec2(fire->getCenter()) + engine::Vec2{0, -50};
    // Each empty place comes straight after an object, so expecting nullptr there also shows that
    // a tap on nothing clears what the tap before had selected.
    const std::pair<engine::Vec2, Shared<Sprite>> taps[] = {
        {fire->getCenter(), fire},
        {skyAboveFire, nullptr},
        {plant->getCenter(), plant},
        {island().gridToDisplay({13, 4}), nullptr},
        {creatures::Ship::homeCoordinates, island().getShip()},
    };
    island().getRoundTimer()->setOnPause(true);
    for (const float zoom : {0.5f, 1.f, 4.f})
        for (const auto& [point, object] : taps) {
            island().setScale(zoom);
            lookAt(point);
            // The layer's offset plus the scaled map point gives the screen point: with the layer
            // at (-100, 0) and zoom 2, the map point (80, 30) is tapped at (60, 60).
            game().tap(island().getLayer()->getPosition() + point * zoom);
            game().wait(1);
            EXPECT_EQ(mainHud().getDetailBar()->getShown(), object) << "zoom " << zoom << ", x " << point.x;
        }
}

TEST_F(Island, StandsStillWhilePaused) {
    // The captain has to be walking first, or his unchanged position during the pause would prove
    // nothing.
    captain().goVisit();
    game().wait(1);
    lookAt({0, 900});
    const engine::Vec2 feet = captain().getPosition();
    const engine::Vec2 view = under(screenCenter);
    island().pauseScene();
    game().drag({200, 150}, {260, 110});
    EXPECT_EQ(captain().getPosition(), feet);
    EXPECT_EQ(under(screenCenter), view);

    island().resumeScene();
    game().drag({200, 150}, {260, 110});
    EXPECT_NE(captain().getPosition(), feet);
    EXPECT_NE(under(screenCenter), view);
}

TEST_F(Island, TheTenthSeagullEarnsFameOnce) {
    lookAt({0, 900});
    // Starting from eight, the three rounds bring the count to 9, 10 and 11. The loop's values are
    // totals above the starting fame: the tenth seagull adds 10, and the eleventh adds nothing
    // more.
    island().getRandomEvents()->setSeagullsKilled(8);
    const unsigned fame = island().getFame();
    island().getRoundTimer()->setSecondsPerDay(1000);
    for (const unsigned bonus : {0, 10, 10}) {
        // The returned Shared pointer dies with this statement, so from here on the game alone
        // keeps the seagull alive.
        const Weak<Seagull> seagull = releaseSeagull();
        game().tap(screenCenter);
        game().tap(screenCenter);
        dismissStory();
        EXPECT_TRUE(seagull.expired());
        EXPECT_EQ(island().getFame(), fame + bonus);
    }
    EXPECT_EQ(island().getRandomEvents()->seagullsKilled(), 11u);
}

TEST_F(Island, ASeagullThatIsLeftInPeaceIsGoneAfterItsFlight) {
    const Weak<Seagull> seagull = releaseSeagull();
    seagull.lock()->startPath();
    game().wait(29);
    EXPECT_FALSE(seagull.expired());
    game().wait(2);
    EXPECT_TRUE(seagull.expired());
}

TEST_F(Island, TheStatisticsFollowGoldAndFameUntilTheGameIsFinished) {
    const GameStatistics& statistics = island().getGameStatistics();
    island().setMoney(100);
    // The purse goes from 100 to -50 and then to 30. The total reads 0 while in debt, but the debt
    // still counts: the next 80 give 30, not 80.
    island().addMoney(-150);
    EXPECT_EQ(statistics.getTotalGoldEarned(), 0u);
    island().addMoney(80);
    EXPECT_EQ(statistics.getTotalGoldEarned(), 30u);

    island().setFame(5);
    island().setGameFinished(true);
    island().addMoney(500);
    island().addFame(1000000);
    // The island's fame stops at the last fame level, while the statistics keep the 5 from before
    // the end. Adding 0u makes the signed setting unsigned for the comparison.
    EXPECT_EQ(island().getFame(), resources().getIntegerArray("fame_level").back() + 0u);
    EXPECT_EQ(statistics.getTotalGoldEarned(), 30u);
    EXPECT_EQ(statistics.getTotalFame(), 5u);
}

TEST_F(Island, AGameThatWasLeftStandsStillAndIsFreedByTheNext) {
    build(bush, {17, 4});
    build(tavern, {16, 5}, true);
    island().spawnPirateById("R::id::pirate01");
    // A seagull in flight would change its position within the ten seconds below if the scene were
    // still running.
    releaseSeagull()->startPath();
    game().wait(0.5);
    ASSERT_TRUE(SaveAndLoad::s_instance->save(false));

    const Weak<GameScene> scene = hub().getGameScene();
    const Weak<hud::MainHUD> hud = hub().getHud();
    const Weak<controller::RoundTimer> calendar = island().getRoundTimer();
    // Shared copies would keep the sprites alive and defeat the check at the end.
    const std::vector<Weak<Sprite>> sprites(island().getChildren().begin(), island().getChildren().end());
    const auto positions = [&] {
        std::vector<engine::Vec2> points;
        for (const auto& sprite : island().getChildren())
            points.push_back(sprite->getPosition());
        return points;
    };
    hub().switchToMainMenuScene();
    game().step();
    // The scene outlives the switch to the menu, so its children can still be read. It is freed
    // when the next game is loaded.
    const auto lastPositions = positions();
    game().wait(10);
    EXPECT_EQ(positions(), lastPositions);
    EXPECT_TRUE(calendar.expired());

    hub().loadGame(SaveAndLoad::getSaveList().front().manualSave);
    game().step();
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(hud.expired());
    EXPECT_TRUE(std::ranges::all_of(sprites, &Weak<Sprite>::expired));
}

} // namespace
