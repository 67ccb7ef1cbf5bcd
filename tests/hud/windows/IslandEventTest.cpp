/*
 * Tests the events a player can hold on the island: what they charge, how they change the pirates
 * and how their cost rises. The first test goes through the menu with taps, while the other two
 * call holdEvent directly and compare numbers before and after.
 */
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "engine/Fireworks.h"
#include "event/Event.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "pools/EventPool.h"
#include "support/NewGameTest.h"

namespace {

// Looks at the node itself and then, recursively, at its descendants.
bool hasFireworks(engine::Node& node) {
    return dynamic_cast<engine::Fireworks*>(&node) ||
           std::ranges::any_of(node.getChildren(), [](const engine::NodePtr& child) { return hasFireworks(*child); });
}

using IslandEventTest = NewGameTest;

} // namespace

TEST_F(IslandEventTest, HoldingAnEventChargesOnceAndEndsAfterItsFireworks) {
    const auto event = mainHud().getActiveEvents().at(0);
    event->setCost(1000);
    chooseFromMenu(hud::MainHUD::EVENTS);

    // One coin short of the cost, the event does not offer its button.
    island().setMoney(999);
    game().tapText(event->getName());
    EXPECT_FALSE(game().showsPicture(replay::holdEventButton));
    island().setMoney(1000);
    game().tapText(event->getName());
    // Going back without holding the event costs nothing.
    game().tapPicture(replay::backButton);
    EXPECT_EQ(island().getMoney(), 1000);

    game().tapText(event->getName());
    game().tapPicture(replay::holdEventButton);
    // The second tap must not charge again or raise the cost twice: 1000 becomes 1200, not 1440.
    game().tapPicture(replay::holdEventButton);
    game().tapPicture(replay::backButton);
    game().wait(1);
    EXPECT_TRUE(hasFireworks(*mainHud().getLayer()));
    EXPECT_EQ(island().getMoney(), 0);
    EXPECT_EQ(event->getCost(), 1200);

    // The fireworks still burn after one second and are gone after 2.1.
    game().wait(1.1);
    EXPECT_FALSE(hasFireworks(*mainHud().getLayer()));
    // Spending the last coin brings a message.
    dismissStory();
    chooseFromMenu(hud::MainHUD::EVENTS);
    EXPECT_TRUE(game().showsText("1200"));
}

TEST_F(IslandEventTest, EveryEventChangesEveryPresentPirateAsItsResourcesSay) {
    island().spawnPirateById("R::id::pirate01");
    island().spawnPirateById("R::id::pirate02");
    const auto& pirates = island().getPirates();
    // The third pirate is marked as not present, so the events must pass it by.
    pirates[2]->setExists(false);
    const auto untouched = statsOf(*pirates[2]);

    for (int id = 1; id <= 10; ++id) {
        // The first number is the cost and the rest are the changes, so stat 0 takes numbers[1].
        // Ids are padded, as in "event01".
        const std::vector<int> numbers = resources().getIntegerArray("event" + toTwoDigits(id));
        // Taken anew for each event, since the changes of earlier events add up in the pirate.
        auto expected = statsOf(*pirates[1]);
        for (std::size_t stat = 0; stat < expected.size(); ++stat)
            expected[stat] += numbers.at(stat + 1);
        const int money = island().getMoney();

        pools::EventPool::getEvent(id)->holdEvent();
        EXPECT_EQ(statsOf(*pirates[1]), expected) << id;
        // Each event is held once, so it still charges the cost from its resources and not a
        // raised one.
        EXPECT_EQ(island().getMoney(), money - numbers[0]) << id;
    }
    EXPECT_EQ(statsOf(*pirates[2]), untouched);
}

TEST_F(IslandEventTest, TheCostRisesByAFifthAndStopsAtTheLargestInt) {
    constexpr int largest = std::numeric_limits<int>::max();
    const auto event = pools::EventPool::getEvent(1);
    // Fractions are dropped: 144 gives 172.8 and so 172, and 1 gives 1.2 and stays 1. Two thousand
    // million would become 2.4 thousand million, more than an int holds, so the cost stops at the
    // limit.
    for (const auto& [before, after] :
         {std::pair{144, 172}, {1, 1}, {0, 0}, {2'000'000'000, largest}, {largest, largest}}) {
        event->setCost(before);
        event->holdEvent();
        EXPECT_EQ(event->getCost(), after) << before;
    }
}
